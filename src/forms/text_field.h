#pragma once

#include "forms/field.h"

#include <span>

namespace forms {

/// Edits a zero-terminated text in place, scrolling when it is longer than the field is wide. The first character
/// typed after the cursor arrives replaces the whole text.
class text_field : public field {
public:
    /// `buffer` includes the terminator: `name.buffer()`, or a first part of it for a shorter limit.
    text_field(field_group& group, area place, std::span<char> buffer, const char* prompt = "",
               forms::traits traits = {});

    field_text text() const override;
    void paint(pen ink, const palette& colors, bool is_current) override;
    std::optional<pc::cell_position> cursor() const override;
    void enter(form& owner, std::optional<direction> way) override;
    bool leave(form& owner) override;
    void handle(form& owner, const event& input) override;

    /// Puts the cursor back as if it had just arrived.
    void rewind();

    /// Puts the cursor behind the text, so that what is typed next goes on from there.
    void resume_at_end();

protected:
    virtual bool accepts(char /*typed*/) const { return true; }

    std::string_view contents() const { return runtime::text_in(buffer); }
    bool is_untouched() const { return untouched; }

private:
    void type(char character);
    void erase();
    void move_cursor_to(int wanted);

    std::span<char> buffer;
    std::uint8_t position = 0;
    std::uint8_t first_shown = 0;
    bool untouched = true;
};

} // namespace forms
