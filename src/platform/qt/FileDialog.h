#pragma once
#include <string>

class QWidget;

namespace qtui {

// The desktop's save dialog (forms::SaveFileName): it opens in the folder of
// `proposed` with its name filled in, shows the files of `filter`, and gives
// a name typed without an extension the proposed one's. It does not ask
// before replacing a file: the caller does. "" when cancelled.
std::string askSaveFileName(const std::string& title, const std::string& proposed, const std::string& filter,
                            QWidget* parent);

} // namespace qtui
