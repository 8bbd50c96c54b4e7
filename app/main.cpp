#include "platform/net/Session.h"
#include "shell/RunProgram.h"

int main(int argc, char** argv) {
    const Session::Library network;  // before anything else uses libcurl, released after it
    return RunProgram(argc, argv);
}
