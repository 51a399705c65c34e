#include "app/Application.h"
#include "app/CommandLine.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

int main(int argc, char** argv) {
    try {
        const auto commandLine = zorbel::CommandLine::Parse({argv + 1, argv + argc});
        if (!commandLine.answer.empty()) {
            std::fputs(commandLine.answer.c_str(), stdout);
            return EXIT_SUCCESS;
        }
        zorbel::Application application(commandLine.options);
        application.Start();
        application.Run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zorbel: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
