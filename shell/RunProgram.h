#pragma once

// The process entry: globals, exit routine, skin kit, start window, message loop.
int RunProgram(int argc, char** argv);

// Qt's own texts (the buttons of message boxes, the file dialogs, the web views' menus) in
// Simplified Chinese, whatever the system's locale: the whole program speaks Chinese. Needs
// the application object; without the translation files Qt's English stays.
void LoadQtTranslations();
