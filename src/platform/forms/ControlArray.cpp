/*
 * Lets a control array register with its host form, mark the form as busy while an element is
 * being built, and set up each element loaded at run time. The constructor and destructor keep the
 * form's arrays_ list in step, so that unloading the form can reach every living array. The static
 * helpers throw the runtime errors for a missing element, a double load, or an attempt to unload a
 * design element.
 */
#include "platform/forms/ControlArray.h"

#include "platform/forms/Backend.h"
#include "platform/forms/Form.h"
#include "platform/forms/Services.h"
#include "platform/text/RuntimeError.h"

#include <algorithm>

namespace forms {

ControlArrayBase::ControlArrayBase(Container& parent, std::string name) : parent_(parent), name_(std::move(name)) {
    parent_.hostForm().arrays_.push_back(this);
}

ControlArrayBase::~ControlArrayBase() { std::erase(parent_.hostForm().arrays_, this); }

// While any Loading lives, loadingElements_ is nonzero, so Form::attach does not send
// controlCreated for the half-built element; initLoaded later sends controlAdded once.
ControlArrayBase::Loading::Loading(Form& form) : form_(form) { ++form_.loadingElements_; }
ControlArrayBase::Loading::~Loading() { --form_.loadingElements_; }

void ControlArrayBase::initLoaded(Control& element, const Control& source) {
    element.copyFrom(source);
    element.visible_ = false;
    element.geometryChanged(true);
    element.enabledChanged(); // a loaded timer starts running
    Form& form = element.form();
    // A form that is not live gets no backend call here; its widgets are presumably made when it
    // is shown.
    if (form.live()) {
        if (Backend* b = backend()) b->controlAdded(element);
    }
}

void ControlArrayBase::missing(const std::string& name, int index) {
    throw text::RuntimeError(340,
                             "コントロール配列の要素 '" + name + "(" + std::to_string(index) + ")' は存在しません。");
}

void ControlArrayBase::loadedTwice(const std::string& name, int index) {
    throw text::RuntimeError(360,
                             "オブジェクト '" + name + "(" + std::to_string(index) + ")' は既に読み込まれています。");
}

void ControlArrayBase::designElement(const std::string& name, int index) {
    throw text::RuntimeError(362, "デザイン時に作成されたコントロール '" + name + "(" + std::to_string(index) +
                                      ")' はアンロードできません。");
}

} // namespace forms
