#pragma once

#include <QList>
#include <QPixmap>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "shell/DownloadTask.h"
#include "shell/MemoryModule.h"

class QObject;

// The program-wide objects and the slots that single windows fill and the exit routine
// frees. Made by CreateGlobals, released by ReleaseGlobals.
struct Globals {
    std::unique_ptr<MemoryModule> skinLibrary;
    std::unique_ptr<std::vector<std::unique_ptr<DownloadTask>>> downloadTasks;
    // The save run's counters; the run, its notifications and the window share the UI thread.
    int startedRowCounter = 0;
    int pendingDownloads = 0;
    // The fetcher's save run under way, if any; ended before the task list is released. Its
    // class lives with the web tools.
    std::unique_ptr<QObject> downloadRun;
    std::optional<QString> pageText;
    // The browser-document object; its class lives with the web tools, which supply its maker.
    std::unique_ptr<QObject> browserDocument;

    std::optional<QList<QPixmap>> slotExtractorThumbnails;
    std::optional<QList<QPixmap>> blockExtractorThumbnails;
    std::array<std::optional<QString>, 6> carouselFixedSlideCodes;
    std::array<std::optional<QString>, 6> posterFixedSlideCodes;
    std::uintptr_t colorToolPreviousWindowProc = 0;
    std::array<std::uintptr_t, 2> colorPickerPreviousWindowProc{};
};

// The one instance; null before CreateGlobals and after ReleaseGlobals.
Globals* globals();

void CreateGlobals();
void ReleaseGlobals();

// The web tools register how the browser-document object is made.
using BrowserDocumentMaker = std::function<std::unique_ptr<QObject>()>;
bool setBrowserDocumentMaker(BrowserDocumentMaker maker);
