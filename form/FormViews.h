// What the form logic sees of a window's components: each toolkit's thin
// control classes over the components of the same names, made once here
// for both windows.
#pragma once

#include <functional>
#include <utility>

#include "form/FormMain.h"

namespace orvant {

template <typename Edit, typename Area, typename List>
struct FormViews {
    // `form` has the components by their names: Edit1, Memo1, ComboBox1.
    template <typename Form>
    explicit FormViews(const Form& form) : edit1(form.Edit1), memo1(form.Memo1), comboBox1(form.ComboBox1) {}

    // The parts the form logic works through: these views and the window's
    // dialogs.
    FormMainLogic::Parts Parts(OpenFileDialog& openDialog1, RangeDialog& rangeDialog, SaveFileDialog& saveDialog1,
                               TextMemoryCost cost, std::function<void(bool)> busy, ChoiceStore* choiceStore = nullptr,
                               ProgressView* progress = nullptr) {
        return {.edit1 = edit1,
                .memo1 = memo1,
                .openDialog1 = openDialog1,
                .comboBox1 = comboBox1,
                .rangeDialog = rangeDialog,
                .saveDialog1 = saveDialog1,
                .cost = cost,
                .busy = std::move(busy),
                .choiceStore = choiceStore,
                .progress = progress};
    }

    Edit edit1;
    Area memo1;
    List comboBox1;
};

}  // namespace orvant
