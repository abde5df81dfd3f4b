/*
 * Hands the whole command line to RunVesk and exits with its result.
 */
#include "ui/app/RunVesk.h"

int main(int argc, char** argv) {
    return RunVesk(argc, argv);
}
