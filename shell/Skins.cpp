#include "shell/Skins.h"

#include <QApplication>
#include <QFile>

#include <cstddef>

#include "platform/CallByAddress.h"
#include "platform/Libraries.h"
#include "shell/Globals.h"
#include "shell/MemoryModule.h"

// Generated at build time from shell/skinkit/.
extern const unsigned char skinKitImageData[];
extern const std::size_t skinKitImageSize;

namespace {
constexpr char hostLibrary[] = "vantrelo-host.dll";
constexpr char applyStyleName[] = "ApplySkinStyle";

// The kit's one import: the style of a skin, handed over by SkinH_AttachRes.
int VANTRELO_WINAPI ApplySkinStyle(const char* data, int length) {
    // A negative length is refused because fromUtf8 would take -1 as "up to the terminating zero".
    // Length 0 passes and clears the style sheet.
    if (!data || length < 0 || !qApp) return 0;
    qApp->setStyleSheet(QString::fromUtf8(data, length));
    return 1;
}

void offerHostFunctions() {
    Libraries::registerHostFunction(hostLibrary, applyStyleName,
                                    reinterpret_cast<std::uintptr_t>(&ApplySkinStyle));
}

#ifdef _WIN32
std::uintptr_t VANTRELO_WINAPI resolveHostImport(const char* library, const char* function, std::uintptr_t) {
    return Libraries::hostFunction(library, function);
}
#endif

QByteArray readSkin(const char* path) {
    QFile file(QString::fromLatin1(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
}  // namespace

QByteArray skinKitImage() {
    // Wraps the array without copying it; that holds because the array lives as long as the
    // program.
    return QByteArray::fromRawData(reinterpret_cast<const char*>(skinKitImageData),
                                   static_cast<qsizetype>(skinKitImageSize));
}

const QByteArray& skinData(Skin skin) {
    // Both skins are read on the first call, whichever is asked for, and then kept. A file that
    // can't be opened stays an empty array for the rest of the run.
    static const QByteArray mainSkin = readSkin(":/skins/main.she");
    static const QByteArray fetcherSkin = readSkin(":/skins/fetcher.she");
    return skin == Skin::Fetcher ? fetcherSkin : mainSkin;
}

bool LoadSkinKit(MemoryModule& module, const QByteArray& image) {
    // Must come before Load, which needs the host function to satisfy the kit's import.
    offerHostFunctions();
#ifdef _WIN32
    return module.Load(image, &resolveHostImport, 0);
#else
    return module.Load(image);
#endif
}

quint32 ApplyWindowSkin(Skin skin, const char* password) {
    Globals* g = globals();
    if (!g || !g->skinLibrary) return 0;
    const std::uintptr_t attach = g->skinLibrary->FindExport("SkinH_AttachRes");
    if (attach == 0) return 0;
    const QByteArray& data = skinData(skin);
    const char* passwordAddress = password && *password ? password : nullptr;
    return static_cast<quint32>(
        CallByAddress<SkinAttachRoutine>(attach, reinterpret_cast<const unsigned char*>(data.constData()),
                                         static_cast<int>(data.size()), passwordAddress, 0, 0, 0, 0));
}

void LoadSkinLibrary() {
    if (Globals* g = globals(); g && g->skinLibrary) LoadSkinKit(*g->skinLibrary, skinKitImage());
}
