// The program's three windows.
#pragma once

#include "app/main_window_form.h"
#include "popups/message_box_form.h"
#include "popups/popup_form.h"
#include "toolkit/forms/main_window.h"
#include "toolkit/forms/message_box.h"
#include "toolkit/forms/popup.h"
