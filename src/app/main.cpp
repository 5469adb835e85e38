/*
 * Hands the command line to runVelkor and returns its result.
 */
#include "app/Velkor.h"

int main(int argc, char** argv) { return runVelkor(argc, argv); }
