// What screen readers see of the windows: each kind of control as a role,
// named by the form definitions or by its own text.
#pragma once

#include <QWidget>

#include "toolkit/form_def.h"

namespace kestara {

class FormWindow;

// Makes the toolkit's own widget kinds known to Qt's accessibility; once.
void InstallAccessibility();

void DescribeWindow(FormWindow* window, const FormDef& def);
void DescribeControl(QWidget* widget, const ControlDef& def);

// A label's text changed: it names the label, and maybe its window.
void AnnounceTextChange(QWidget* label);

// The program wrote an edit box's text: an announced box has readers
// speak its first line.
void AnnounceWrittenText(QWidget* box, const QString& text);

}  // namespace kestara
