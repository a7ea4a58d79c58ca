#pragma once

#include "gui/widgets/MessageBoxes.h"

#include <deque>
#include <vector>

namespace qm530::test {

// Records the messages instead of showing them; each "box" is closed with OK at
// once, and each question gets the next of the answers (No when none is left).
class RecordingMessageBoxes final : public MessageBoxes {
public:
    void show(const UserMessage& message, QWidget*) override { shown.push_back(message); }
    bool ask(const UserMessage& question, QWidget*) override {
        asked.push_back(question);
        if (answers.empty())
            return false;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }

    SaveChoice askToSave(const UserMessage& question, QWidget*) override {
        asked.push_back(question);
        if (saveChoices.empty())
            return SaveChoice::Cancel;
        const SaveChoice choice = saveChoices.front();
        saveChoices.pop_front();
        return choice;
    }
    std::vector<UserMessage> shown;
    std::vector<UserMessage> asked;
    std::deque<bool> answers;
    std::deque<SaveChoice> saveChoices;
};

} // namespace qm530::test
