#include "shell/Skins.h"

#include "shell/Globals.h"

quint32 ApplyWindowSkin(Skin, const char*) {
    Globals* g = globals();
    if (!g || !g->skinLibrary || g->skinLibrary->FindExport("SkinH_AttachRes") == 0) return 0;
    return 0;
}

void LoadSkinLibrary() {
    if (Globals* g = globals()) g->skinLibrary->Load(QByteArray());
}
