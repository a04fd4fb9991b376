// The program's three windows.
#pragma once

#include "toolkit/forms/main_window.h"
#include "toolkit/forms/message_box.h"
#include "toolkit/forms/popup.h"
