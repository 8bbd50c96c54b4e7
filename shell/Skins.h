#pragma once

#include <QByteArray>
#include <QtGlobal>

class MemoryModule;

enum class Skin { Main, Fetcher };

// The kit's SkinH_AttachRes: the skin data, its length in bytes, the password (null for none)
// and four further arguments of 0; 1 when the skin went to the windows.
using SkinAttachRoutine = int(const unsigned char* data, int length, const char* password, int reserved1,
                              int reserved2, int reserved3, int reserved4);

// Gives the program's windows the skin through the skin kit (the latest skin applied holds
// for every window); the kit's result, or 0 and nothing done when the kit is not loaded.
quint32 ApplyWindowSkin(Skin skin, const char* password = "");

// Maps the skin kit into memory through the globals' loader; the result is not looked at.
void LoadSkinLibrary();

// The kit's image as the build made it, and the skin data in the kit's format.
QByteArray skinKitImage();
const QByteArray& skinData(Skin skin);

// Loads a kit image into `module` with the kit's one host import supplied: through the
// host table on Linux, through the import resolver on Windows.
bool LoadSkinKit(MemoryModule& module, const QByteArray& image);
