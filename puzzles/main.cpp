/*
 * Hands the command line and EDITION_NAME to frame::runProgram and returns its result as the exit
 * code.
 */
#include "program.h"

int main(int argc, char** argv)
{
    return frame::runProgram(argc, argv, EDITION_NAME);
}
