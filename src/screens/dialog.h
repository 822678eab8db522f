#pragma once

// All that the file of a dialog needs.

#include "forms/buttons.h"
#include "forms/choice_fields.h"
#include "forms/form.h"
#include "forms/number_fields.h"
#include "forms/switch_fields.h"
#include "forms/text_field.h"
#include "records/settings.h"
#include "screens/help_chapters.h"
#include "screens/messages.h"
#include "screens/palettes.h"

#include <cstdint>
#include <type_traits>

namespace screens {

using forms::result;

// Places on the largest text screen that the settings allow for.
constexpr forms::range text_columns{1, 132};
constexpr forms::range text_rows{1, 100};

// Moves across such a screen, as far as the signed bytes that keep them can go.
constexpr forms::range column_offsets{INT8_MIN, INT8_MAX};
constexpr forms::range row_offsets{-100, 100};

/// A form in the colours of the settings. Its fields are bound to a working copy, which the owner stores after OK.
class dialog : public forms::form {
public:
    dialog(const char* title, int help_chapter, std::span<const forms::label> labels, panel colors = panel::first);

    /// Runs the form until OK, which gives true, or until it is cancelled. The user is asked before a cancel loses
    /// what `working` has that `original` has not.
    template <typename Record> bool edit(const Record& working, const Record& original) {
        static_assert(std::has_unique_object_representations_v<Record>, "it is compared byte by byte");
        return edit(&working, &original, sizeof working);
    }

    /// Asks before a cancel loses changes, and counts as one what a field held typed and would not take.
    bool may_cancel(bool has_changes) const { return screens::may_cancel(has_changes || has_lost_typing()); }

protected:
    /// What `edit` does about any other button before it runs the form again.
    virtual void act_on(result /*reason*/) {}

private:
    bool edit(const void* working, const void* original, std::size_t size);
};

} // namespace screens
