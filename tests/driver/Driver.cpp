#include "driver/Driver.h"

#include "base/Instances.h"
#include "base/Random.h"
#include "base/Strings.h"
#include "driver/Command.h"
#include "driver/Gallery.h"
#include "driver/Lockstep.h"
#include "driver/qt/Window.h"
#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/localization/Localization.h"
#include "engine/qt/QtHost.h"
#include "game/shell/Launch.h"
#include "game/ui/dialogs/DialogManager.h"
#include "platform/NetworkActivity.h"
#include "simulation/math/FastMath.h"
#include "standin/StandIn.h"
#include "support/TemporaryFolder.h"

#include <nlohmann/json.hpp>

namespace drive {

using namespace tindral;

namespace {

/// A fault in an update would otherwise be printed in every frame to the end.
constexpr int mostFaults = 30;
/// A reply or a picture that came a frame late would make the run take another course, silently: on a loaded machine,
/// with the sanitizers, either can take seconds of real time, and is waited for.
constexpr auto longestRoundTrip = std::chrono::seconds(60);

} // namespace

Driver::Driver(Options options) : m_options(std::move(options)), m_dataFolder(std::make_unique<TemporaryFolder>()) {
    // Comes first so that faults logged during the set-up below count as well.
    Log::written.add(this, &Driver::noteLog);
    Clock::useSteppedTime(m_options.startUtcMillis);
    pool::fixedpoint::FastMath::seedRandom(m_options.seed);
    window::isolate();

    LaunchOptions& launch = m_options.launch;
    if (!launch.dataDir)
        launch.dataDir = m_dataFolder->path();
    if (!launch.server) {
        const bool lasting = launch.dataDir != m_dataFolder->path();
        m_standIn =
            std::make_unique<standin::StandIn>(standin::Options{.dataDir = lasting ? *launch.dataDir / "standin" : "",
                                                                .preset = m_options.account,
                                                                .seed = m_options.seed});
        // Stored in the options, so that a restarted game finds the same server again.
        launch.server = {"127.0.0.1", m_standIn->port()};
    }
    openWorld();
}

Driver::~Driver() {
    m_followers.clear();
    closeWorld();
}

// The launch number fills the upper 32 bits of the seed: with seed 7 the first launch uses 7 and
// the second 4294967303.
void Driver::openWorld() {
    // A second launch must not draw the first one's tokens again, or it would find its account by luck.
    Random::shared().seed(std::uint64_t{m_launches++} << 32 | m_options.seed);
    setLaunchOptions(m_options.launch);
    Screen::resize(m_options.size.width, m_options.size.height);
    setLanguage(m_options.language);
}

// The second reset removes instances that come into being while the pending Qt events are handled.
void Driver::closeWorld() {
    resetInstances();
    QtHost::processEvents();
    resetInstances();
}

void Driver::start() {
    if (m_options.page.empty()) {
        quorvel::checkLaunchOptions();
        quorvel::launchGame();
    } else
        Page::open(*this, m_options.page);
}

void Driver::restart() {
    runLogged("quitting", Application::quitting);
    closeWorld();
    // The link belonged to the first launch and must not be followed again.
    m_options.launch.deepLink.clear();
    openWorld();
    start();
}

// Lines still running in the background are completed first, and then the followers end before
// this client does.
void Driver::finish() {
    joinClients();
    for (const auto& follower : std::exchange(m_followers, {}))
        follower->finish();
    runLogged("quitting", Application::quitting);
    closeWorld();
    // Checked last, so that faults logged while quitting and closing are included.
    if (m_faults > 0)
        throw Failure(fmt::format("{} faults or missing terms were logged", m_faults));
}

void Driver::noteLog(LogLevel level, const std::string& message) {
    // The game has a default text to fall back on and only warns, but five languages' players would read English.
    m_faults += level == LogLevel::Fault || message.starts_with("Missing translation");
}

void Driver::run(std::string_view line) {
    Arguments arguments(line);
    if (arguments.empty())
        return;
    const std::string name = arguments.word();
    if (name.starts_with('#'))
        return;
    if (name.starts_with('@'))
        return runOn(name.substr(1), arguments.rest());

    const auto command = Command::all().find(name);
    if (command == Command::all().end())
        throw Failure(fmt::format("there is no command '{}' (try --help)", name));
    Log::info(fmt::format("client {} at {:.2f} s> {}", m_options.clientNumber, Clock::time(), line));
    command->second.run(*this, arguments);
    // This is known only after the command has run, so its effects have already taken place when
    // this throws.
    if (!arguments.empty())
        throw Failure(fmt::format("too many arguments for: {}", command->second.usage));
}

// Client 1 is this driver itself, and the followers count from 2. With two followers, 2 and 3 are
// accepted and 4 is not; a name that is no number becomes 0 and is refused as well.
void Driver::runOn(std::string_view client, std::string line) {
    const std::size_t number = strings::parse<std::size_t>(client).value_or(0);
    if (number == 1)
        return run(line);
    if (number < 1 || number > m_followers.size() + 1)
        throw Failure(fmt::format("there is no client {}", client));

    // A trailing ` &` lets the script go on while the follower works through the line.
    const bool inBackground = line.ends_with(" &");
    if (inBackground)
        line.pop_back();
    Follower& follower = *m_followers[number - 2];
    // A follower takes one line at a time, so an earlier background line is finished first.
    // Stepping here keeps all clients moving during the wait.
    while (follower.isBusy())
        step();
    follower.begin(line);
    while (!inBackground && follower.isBusy())
        step();
}

void Driver::step() {
    if (beforeFrame)
        beforeFrame();
    if (m_standIn)
        m_standIn->step();
    if (!NetworkActivity::settle({}, longestRoundTrip))
        Log::fault("the network did not come to rest in a minute, so the frames from here on are not repeatable");
    // The login loader waits for the pictures it uncovers, which would make the frame it closes in depend on the
    // machine. Looking for pictures on their way walks every item, so it is done only while the loader is up.
    if (const auto dialogs = quorvel::DialogManager::GetInstance();
        dialogs && dialogs->findDialog(quorvel::DialogId::PleaseWaitDialogAsLoader))
        Screen::settlePictures(longestRoundTrip);
    Application::step(frameSeconds());
    if (afterFrame)
        afterFrame();
    for (const auto& follower : m_followers)
        follower->catchUp();
    if (m_faults > mostFaults)
        throw Failure("too many faults");
}

void Driver::frames(int count) {
    for (int frame = 0; frame < count; ++frame)
        step();
}

void Driver::seconds(double seconds) {
    // Rounded, because a quotient such as 29.999 would lose a frame if it were cut off.
    frames(static_cast<int>(std::lround(seconds / frameSeconds())));
}

// The limit is in stepped time, so a slow machine does not use it up. The condition is tested
// before the clock: if it already holds, no frame passes, and if the last frame fulfils it, that
// still counts.
void Driver::waitUntil(const std::function<bool()>& condition, std::string_view what, double limit) {
    const double end = Clock::time() + limit;
    while (!condition()) {
        if (Clock::time() >= end)
            throw Failure(fmt::format("waited {} s in vain for {}", limit, what));
        step();
    }
}

void Driver::screenshot(const std::filesystem::path& file) const {
    if (!m_options.pictures)
        return;
    // A bare file name has no parent path; made absolute, it has a folder to create.
    const std::filesystem::path path = absolute(file);
    create_directories(path.parent_path());
    if (!Screen::saveScreenshot(path))
        throw Failure("cannot write " + path.string());
    fmt::print("{}\n", path.lexically_normal().string());
}

void Driver::setLanguage(const std::string& language) {
    if (!Localization::setLanguage(language))
        throw Failure(fmt::format("there is no language '{}'; they go by their English names", language));
}

std::string Driver::server(std::string_view command) {
    if (!m_standIn)
        throw Failure("the server is not this driver's own stand-in");
    // What the client has sent so far comes first.
    if (!NetworkActivity::settle({}, longestRoundTrip))
        Log::fault("the network did not come to rest in a minute before a command to the server");
    return m_standIn->command(command);
}

void Driver::addClient(const std::vector<std::string>& options) {
    // The first follower becomes client 2.
    const int number = static_cast<int>(m_followers.size()) + 2;
    const std::string config = m_dataFolder->write("followers.json", m_options.launch.config().dump());
    std::vector<std::string> arguments;
    // A follower starts at the present stepped time, not at the run's start, and with a seed of
    // its own: with seed 5, client 2 gets 2005. The server is always set here, since the
    // constructor fills it in if the options do not.
    const std::pair<const char*, std::string> inherited[]{
        {"--follow-as", std::to_string(number)},
        {"--server", m_options.launch.server->toString()},
        {"--utc", std::to_string(Clock::utcMillis())},
        {"--seed", std::to_string(m_options.seed + 1000 * number)},
        {"--size", fmt::format("{}x{}", m_options.size.width, m_options.size.height)},
        {"--data-dir", m_dataFolder->path() / fmt::format("client{}", number)},
        {"--config", config},
    };
    for (const auto& [option, value] : inherited)
        arguments.insert(arguments.end(), {option, value});
    if (!m_options.pictures)
        arguments.emplace_back("--no-pictures");
    if (m_options.verbose)
        arguments.emplace_back("--verbose");
    // The caller's options come after the inherited ones.
    arguments.insert(arguments.end(), options.begin(), options.end());
    m_followers.push_back(std::make_unique<Follower>(number, arguments));
}

void Driver::joinClients() {
    // Followers move on only as this driver steps, so waiting for them means running frames here
    // too.
    while (std::ranges::any_of(m_followers, &Follower::isBusy))
        step();
}

} // namespace drive
