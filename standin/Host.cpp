#include "standin/Host.h"

namespace standin {

namespace {

std::filesystem::path contentFolder(const Options& options) {
    if (!options.contentDir.empty())
        return options.contentDir;
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "standin";
}

} // namespace

Host::Host(const Options& options)
    : content(Content::load(contentFolder(options))),
      accounts(options.dataDir),
      m_port(options.port),
      m_random(options.seed) {
    usePreset(options.preset);
    start();
}

Host::~Host() {
    stop();
}

void Host::start() {
    if (m_lounge)
        return;
    auto lounge = std::make_unique<Lounge>(content, accounts, league, m_random, newcomer);
    m_port = lounge->dispatcher().listener().listen(m_port);
    lounge->dispatcher().setHostility(&hostility);
    m_lounge = std::move(lounge);
    setMaintenance(m_maintenance);
}

void Host::stop() {
    m_lounge.reset();
    accounts.save();
}

void Host::usePreset(std::string_view name) {
    const auto found = content.presets.find(name);
    if (found == content.presets.end())
        throw std::runtime_error(fmt::format("There is no account preset '{}'", name));
    newcomer = found->second;
}

void Host::setMaintenance(const std::optional<std::string>& notice) {
    m_maintenance = notice;
    if (m_lounge)
        m_lounge->dispatcher().listener().setMaintenancePage(notice ? "enabled," + *notice : "disabled,,");
}

} // namespace standin
