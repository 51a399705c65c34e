#include "app/Application.h"
#include "app/CommandLine.h"
#include "platform/device/AppInfo.h"
#include "platform/render/Window.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

int main(int argc, char** argv) {
    // A game started from the desktop has no terminal, so the reason that it cannot start is also shown in a box.
    bool showsWindow = false;
    try {
        const auto commandLine = zorbel::CommandLine::Parse({argv + 1, argv + argc});
        if (!commandLine.answer.empty()) {
            std::fputs(commandLine.answer.c_str(), stdout);
            return EXIT_SUCCESS;
        }
        showsWindow = commandLine.options.window;
        zorbel::Application application(commandLine.options);
        application.Start();
        application.Run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zorbel: %s\n", error.what());
        if (showsWindow)
            zorbel::Window::ShowMessage(zorbel::AppInfo::NAME, error.what());
        return EXIT_FAILURE;
    }
}
