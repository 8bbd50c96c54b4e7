#pragma once

#include <QtGlobal>

enum class Skin { Main, Fetcher };

// Gives the calling window the skin through the skin kit; 0 and nothing done when the
// kit is not loaded.
quint32 ApplyWindowSkin(Skin skin, const char* password = "");

// Maps the skin kit into memory through the globals' loader; the result is not looked at.
void LoadSkinLibrary();
