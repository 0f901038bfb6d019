// What the form logic sees of a window's components: each toolkit's thin
// control classes over the components of the same names, made once here
// for both windows.
#pragma once

#include "form/FormMain.h"

namespace orvant {

template <typename Edit, typename Area, typename List, typename Box>
struct FormViews {
    // `form` has the components by their names: Edit1, Memo1, ComboBox1...
    template <typename Form>
    explicit FormViews(const Form& form)
        : edit1(form.Edit1),
          memo1(form.Memo1),
          comboBox1(form.ComboBox1),
          comboBox2(form.ComboBox2),
          checkBox1(form.CheckBox1),
          comboBox3(form.ComboBox3),
          comboBox4(form.ComboBox4),
          edit2(form.Edit2),
          edit3(form.Edit3),
          edit4(form.Edit4),
          checkBox2(form.CheckBox2) {}

    // The option controls, as the form logic takes them.
    OptionControls Options() {
        return {.base = comboBox2,
                .lowerCase = checkBox1,
                .width = comboBox3,
                .order = comboBox4,
                .label = edit2,
                .start = edit3,
                .length = edit4,
                .offsets = checkBox2};
    }

    Edit edit1;
    Area memo1;
    List comboBox1, comboBox2;
    Box checkBox1;
    List comboBox3, comboBox4;
    Edit edit2, edit3, edit4;
    Box checkBox2;
};

}  // namespace orvant
