/*
 * Reports a failure caught in a grid method. The exception's description is shown after
 * "uctMyGrid::" and the method's name, with the mouse pointer put back to the default first when
 * asked.
 */
#include "grid/gridTrap.h"

#include "platform/forms/Services.h"
#include "platform/text/RuntimeError.h"

#include <string>

void reportGridTrap(const char* method, std::exception_ptr failure, bool resetPointer) {
    std::string description;
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        description = text::describeError(e);
    }
    if (resetPointer) forms::Screen::setMousePointer(forms::vbDefault);
    forms::MsgBox(std::string("uctMyGrid::") + method + "():" + description, forms::vbOKOnly);
}
