/*
 * Keeps the one Globals instance and the registered browser-document maker in function-local
 * statics, builds the instance on request and takes it apart in a fixed order.
 */
#include "shell/Globals.h"

#include <QObject>

namespace {
std::unique_ptr<Globals>& instance() {
    static std::unique_ptr<Globals> g;
    return g;
}
// Built on first use, so a maker can be registered even during another unit's static
// initialization.
BrowserDocumentMaker& documentMaker() {
    static BrowserDocumentMaker m;
    return m;
}
}  // namespace

Globals* globals() { return instance().get(); }

bool setBrowserDocumentMaker(BrowserDocumentMaker maker) {
    documentMaker() = std::move(maker);
    return true;
}

void CreateGlobals() {
    auto g = std::make_unique<Globals>();
    g->skinLibrary = std::make_unique<MemoryModule>();
    g->downloadTasks = std::make_unique<std::vector<std::unique_ptr<DownloadTask>>>();
    // The maker must be registered before this runs; without one a plain QObject stands in.
    g->browserDocument = documentMaker() ? documentMaker()() : std::make_unique<QObject>();
    // Stored last: a maker that calls globals() on the first creation still gets null.
    instance() = std::move(g);
}

void ReleaseGlobals() {
    Globals* g = globals();
    if (!g) return;
    // The run ends first: it would start the next row's task.
    g->downloadRun.reset();
    g->skinLibrary.reset();
    for (auto& task : *g->downloadTasks) task.reset();
    g->downloadTasks.reset();
    g->pageText.reset();
    g->browserDocument.reset();
    g->slotExtractorThumbnails.reset();
    for (auto& code : g->carouselFixedSlideCodes) code.reset();
    g->blockExtractorThumbnails.reset();
    for (auto& code : g->posterFixedSlideCodes) code.reset();
    // The instance goes last, so destructors run by the resets above can still reach globals().
    instance().reset();
}
