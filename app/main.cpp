// Entry point: parses the command line and starts the application.
#include <iostream>

int main(int argc, char** argv) {
    (void)argc;
    (void)argv;
    std::cerr << "orvaline: nothing to run yet\n";
    return 2;
}
