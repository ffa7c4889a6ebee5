// Feeds arbitrary bytes to everything that decodes what a server sends. `--write-seeds DIR` starts a corpus.
#include "base/Log.h"
#include "game/network/dispatcher/ReconnectDispatcherCommunicator.h"
#include "game/network/lounge/LoungeCommunicator.h"
#include "game/network/match/GameCommunicator.h"
#include "game/support/MatchRecorder.h"
#include "game/support/SampleMessages.h"
#include "protocol/dispatcher/Frames.h"
#include "protocol/lounge/Replies.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace quorvel {
namespace {

// Hands out an empty reference instead of a connection, so no network is touched and frames arrive
// by direct calls to the link.
struct NoSocket final : WebSocketCreator_i {
    Ref<WebSocketWrapper_i> createWebSocket(const std::string&, Ref<WebSocketHandler_i>, bool) override { return {}; }
};

template <class Link>
struct Client {
    // The codec is built with a pointer to the lounge, so the lounge can be given the codec only
    // once both exist. onOpen is called by hand because no socket will report it.
    Client() {
        lounge.setGameCommunicator(codec);
        link->onOpen();
    }

    void receiveFrame(ByteView frame) {
        link->onMessage(frame);
        lounge.process();
    }

    // The order of the members is the order of their construction: the link takes `sockets`, the
    // lounge takes the link and `hub`, and the codec takes the lounge and `inbox`.
    NoSocket sockets;
    EventsOnlyCallback hub;
    MatchRecorder inbox;
    std::shared_ptr<Link> link = std::make_shared<Link>("", DispatcherCredentials{}, sockets);
    LoungeCommunicator lounge{link, hub};
    std::shared_ptr<GameCommunicator> codec = std::make_shared<GameCommunicator>(&lounge, 1, 1, "key", &inbox);
};

void writeSeeds(const std::filesystem::path& folder) {
    // The key "key" in the last of these is the one that Client gives its codec. Seven seeds are
    // built here, so the samples start at seed-7.
    std::vector<Bytes> seeds{server_frame::Relay(1, 1, 0, 0, reply::Heartbeat()),
                             server_frame::PlainRelay(1, 1, reply::Heartbeat()),
                             server_frame::SetActiveLoungeServer(1, 7),
                             server_frame::Disconnect(1),
                             server_frame::ConnectStatus(1),
                             reply::Heartbeat(),
                             reply::MessageFromGameServer("key", sampleMatchMessages.front().bytes())};
    for (const SampleMessage& sample : sampleLoungeMessages)
        seeds.push_back(sample.bytes());
    for (const SampleMessage& sample : sampleMatchMessages)
        seeds.push_back(sample.bytes());

    std::filesystem::create_directories(folder);
    for (std::size_t i = 0; i < seeds.size(); ++i)
        std::ofstream(folder / fmt::format("seed-{}", i), std::ios::binary)
            << std::string(seeds[i].begin(), seeds[i].end());
}

} // namespace
} // namespace quorvel

using namespace quorvel;

extern "C" int LLVMFuzzerInitialize(const int* argc, char*** argv) {
    // Writing seeds needs exactly these two arguments, and the process then exits before any
    // fuzzing starts.
    if (*argc == 3 && std::string_view((*argv)[1]) == "--write-seeds") {
        writeSeeds((*argv)[2]);
        std::exit(0);
    }
    Log::setConsoleLevel(LogLevel::Fault);
    // The decoders catch what is thrown at them, and report anything but a malformed message as a fault.
    Log::written.add([](LogLevel level, const std::string&) {
        // Aborting turns a reported fault into a crash, which the fuzzer records with its input.
        if (level == LogLevel::Fault)
            std::abort();
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ByteView input(data, size);
    // Clients are built anew for each input, so an outcome depends on that input alone and can be
    // repeated.
    Client<DispatcherCommunicator>().receiveFrame(input);

    Client<ReconnectDispatcherCommunicator> client;
    client.lounge.claimDailyReward();
    client.receiveFrame(input);
    // The same bytes also go straight to the two inner decoders, which arbitrary input would
    // seldom reach through a valid outer frame.
    client.lounge.handleMessage(input);
    client.codec->handleMessage(input);
    return 0;
}
