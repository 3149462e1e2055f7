/*
 * Runs the game in a desktop window and turns a standard exception that reaches the top into a
 * line on the error stream and a failing exit code.
 */
#include <cstdlib>
#include <exception>
#include <iostream>

#include "app/assemble.h"
#include "engine/desktop/desktop.h"
#include "look/game_assets.h"
#include "look/theme.h"

int main() {
    using namespace quorvane;
    try {
        const GameAssets assets;
        RunOnDesktop({.name = "Quorvane", .icon = Art::kAppIcon}, assets, AssembleScene);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "quorvane: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
