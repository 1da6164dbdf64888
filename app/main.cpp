// Kordax10: passive loudspeaker crossover calculator.
#include "app/Startup.h"

int main(int argc, char** argv) {
    return kordax::app::Main(argc, argv);
}
