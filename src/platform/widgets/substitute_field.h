#pragma once

#include "platform/widgets/text_field.h"

namespace palace {

/// Stands in where the platform has no working field. It appends single keys and takes back the last one:
/// no caret, no composed characters and no `Submitted`.
class SubstituteField : public TextField {
public:
    SubstituteField(Parent parent, const TextFieldOptions& options);

private:
    void refresh() override { label_->setText(shown(text())); }
    void onRemove() override;

    bool handleKey(const KeyEvent& event);
    void handleText(const TextInputEvent& event);

    Handle<Text> label_;
};

}  // namespace palace
