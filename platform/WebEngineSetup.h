#pragma once

// Must run before the application object is made: the embedded browser needs shared
// GL contexts, and its sandbox cannot run as root (only then is it turned off).
void prepareWebEngine();
