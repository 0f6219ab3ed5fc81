/*
 * Hands the arguments to `app::play` and returns its exit status.
 */
#include "app/program.h"

int main(int argc, char** argv) {
    return app::play(argc, argv);
}
