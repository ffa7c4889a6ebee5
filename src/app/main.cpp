/*
 * Runs the desktop game from start to shutdown. The command line comes first and can end the
 * process with its own exit code; otherwise the platform's services and the audio device are set
 * up before launch.
 */
#include "base/Log.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioMixer.h"
#include "engine/qt/QtHost.h"
#include "game/shell/Launch.h"
#include "platform/LaunchOptions.h"
#include "platform/OpenUrl.h"
#include "platform/Secrets.h"
#include "platform/ShareSheet.h"

int main(int argc, char** argv) {
    using namespace tindral;
    DisplayHold display;
    const auto check = [&display] {
        quorvel::checkLaunchOptions();
        display = expectDisplay();
    };
    if (const auto exitCode = applyCommandLine(argc, argv, check))
        return *exitCode;

    QtHost::ensureApplication();
    display = {};
    Secrets::useSecretService();
    setUrlOpener(openUrlOnDesktop);
    ShareSheet::setPresenter(ShareSheet::presentOnDesktop);
    AudioMixer::openDevice();

    // Stays 1 unless `Application::run` returns a code, so a start that does not get that far
    // counts as failed.
    int exitCode = 1;
    runLogged("start", [&] {
        quorvel::launchGame();
        exitCode = Application::run();
    });
    Application::shutDown();
    return exitCode;
}
