// Kordax10: passive loudspeaker crossover calculator.
#include "Startup.h"

int main(int argc, char** argv) {
    return kordax::app::Main(argc, argv);
}
