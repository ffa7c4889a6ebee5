/*
 * Keeps content, accounts, league and the random sequence alive while the servers come and go as a
 * single Lounge. Starting builds a Lounge over that state, and stopping destroys it and then
 * saves. The maintenance notice and its due time are held here as well, so a new Lounge can be
 * given the page that the last one showed.
 */
#include "standin/Host.h"

#include "base/Clock.h"
#include "standin/Command.h"

namespace standin {

using tindral::Clock;

namespace {

std::filesystem::path contentFolder(const Options& options) {
    if (!options.contentDir.empty())
        return options.contentDir;
    // A program at /opt/x/bin/standin finds its content in /opt/x/share/standin, whatever the
    // working directory is.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "standin";
}

} // namespace

Host::Host(const Options& options)
    : content(Content::load(contentFolder(options))),
      accounts(options.dataDir),
      league(content, accounts, options.dataDir),
      m_port(options.port),
      m_random(options.seed) {
    usePreset(options.preset);
    // Before the servers start, so that words it cannot take stop the start before anything is saved.
    if (!options.hostile.empty())
        Command(*this, "hostile " + options.hostile).run();
    start();
}

Host::~Host() {
    stop();
}

void Host::start() {
    if (m_lounge)
        return;
    auto lounge = std::make_unique<Lounge>(content, accounts, league, m_random, newcomer, m_maintenanceAt);
    // Port 0 is replaced by the port actually taken, so the next start listens on the same one.
    // The lounge becomes a member only after this, so a listen that throws leaves the host
    // stopped.
    m_port = lounge->dispatcher().listener().listen(m_port);
    lounge->dispatcher().setHostility(&hostility);
    m_lounge = std::move(lounge);
    showMaintenance();
}

void Host::stop() {
    // The lounge ends before the saves, so nothing it does while closing comes after them.
    m_lounge.reset();
    accounts.save();
    league.save();
}

void Host::step() {
    // Runs even while stopped. setMaintenance clears the due time, so this fires once; a notice
    // that is already set is kept over the default.
    if (m_maintenanceAt && Clock::utcMillis() >= *m_maintenanceAt)
        setMaintenance(m_maintenance.value_or(std::string(defaultMaintenance)));
    if (m_lounge)
        m_lounge->step();
}

void Host::usePreset(std::string_view name) {
    const auto found = content.presets.find(name);
    if (found == content.presets.end())
        throw std::runtime_error(fmt::format("There is no account preset '{}'", name));
    newcomer = found->second;
}

void Host::setMaintenance(const std::optional<std::string>& notice) {
    m_maintenance = notice;
    m_maintenanceAt.reset();
    showMaintenance();
}

void Host::showMaintenance() {
    if (m_lounge)
        m_lounge->dispatcher().listener().setMaintenancePage(m_maintenance ? "enabled," + *m_maintenance
                                                                           : "disabled,,");
}

void Host::announceMaintenance(Millis at) {
    m_maintenanceAt = at;
}

} // namespace standin
