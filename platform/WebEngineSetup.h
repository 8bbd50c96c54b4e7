#pragma once

// Must run before the application object is made. The embedded browser's sandbox cannot
// run as root; only then is it turned off. Shared GL contexts are not asked for: they
// would load the GL driver at start-up for every run, and the browser renders without them.
// Web views draw through the Qt Quick software renderer (unless QT_QUICK_BACKEND says
// otherwise): without a GPU the GL path runs on a software GL anyway, and costs more memory.
// Once the first web view is made, their profile sends the network session's User-Agent.
void prepareWebEngine();
