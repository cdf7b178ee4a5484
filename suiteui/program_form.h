// The update form of the window pattern: one record of the primary file, for the request the
// browse gave (1 insert, 2 change, 3 delete, 6 view). The form opens its file, registers its OK
// and Cancel buttons, keeps a history of the last record it saved (the recall key brings a
// field's value back) and primes the record for the request; a delete is done, or refused,
// without the window opening. A view answers cancelled; OK in a view closes the window. The
// answer is left in the program's response as well.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "suiteui/program_window.h"

namespace vx::suiteui {

class ProgramForm : public ProgramWindow {
public:
    // `primary`: the file's relation manager; `history`: where the form keeps its history.
    ProgramForm(const ProgramContext& context, ui::Window& window, std::string procedure,
                abc::RelationManager* primary, abc::HistoryRecord& history);

    using ProgramWindow::Run;
    int Run() override;
    int TakeAccepted() override;

    // The window title by the request: "View Record", "Adding a <record> Record",
    // "Changing a <record> Record", else `other`.
    std::string recordTitle(std::string_view record, std::string_view other = {}) const;

protected:
    // The history of the form class `Form`, kept from call to call of its procedure.
    template <class Form> static abc::HistoryRecord& historyOf() {
        static abc::HistoryRecord history;
        return history;
    }

    int SetUp() override;
    // The form's own set-up once the record is primed (use variables, history fields).
    virtual int SetUpForm() { return abc::Benign; }
    // Fields kept in the history: (equate, field number of the record).
    void historyFields(std::initializer_list<std::pair<std::string_view, std::size_t>> fields);

    std::string okEquate_ = "?OK";
    std::string cancelEquate_ = "?CANCEL";

private:
    abc::RelationManager* primary_;
    abc::HistoryRecord& history_;
    int okButton_ = 0;
};

} // namespace vx::suiteui
