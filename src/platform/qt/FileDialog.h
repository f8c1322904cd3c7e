#pragma once
#include "platform/forms/Services.h"

#include <string>

class QWidget;

namespace qtui {

// The desktop's save dialog (forms::SaveFileName): it opens in the folder of
// `proposed` with its name filled in, shows the files of `filter`, and gives
// a name typed without an extension the proposed one's. It does not ask
// before replacing a file: the caller does. A name `accept` refuses keeps
// the dialog open. It is Qt's own dialog, not the desktop's native one, so
// that it speaks the program's language and can refuse a name before it
// closes. "" when cancelled.
std::string askSaveFileName(const std::string& title, const std::string& proposed, const std::string& filter,
                            const forms::FileCheck& accept, QWidget* parent);

} // namespace qtui
