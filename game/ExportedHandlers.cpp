// The handlers as the forms runtime finds them: exported entries named FE$ and
// the handler's name, looked up by name in the program's own symbol table.
#include "game/MainModule.h"

#define MINARIS_EXPORT_HANDLER(name)                                                                                   \
    extern "C" __attribute__((visibility("default"))) void FE$##name() { minaris::MainModule::active().name(); }

MINARIS_EXPORT_HANDLER(BUTTON1_ON)
MINARIS_EXPORT_HANDLER(BUTTON2_ON)
MINARIS_EXPORT_HANDLER(BUTTON3_ON)
MINARIS_EXPORT_HANDLER(BUTTON4_ON)
MINARIS_EXPORT_HANDLER(BUTTON5_ON)
MINARIS_EXPORT_HANDLER(BUTTON6_ON)
MINARIS_EXPORT_HANDLER(BUTTON7_ON)
MINARIS_EXPORT_HANDLER(BUTTON8_ON)
MINARIS_EXPORT_HANDLER(EDIT1_CHANGE)
MINARIS_EXPORT_HANDLER(TEXT11_CHANGE)
MINARIS_EXPORT_HANDLER(TEXT12_CHANGE)
MINARIS_EXPORT_HANDLER(TEXT13_CHANGE)
MINARIS_EXPORT_HANDLER(TEXT14_CHANGE)
MINARIS_EXPORT_HANDLER(TEXT15_CHANGE)
