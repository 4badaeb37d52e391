// The IR key window: shows the remote's custom codes, assigns the key values
// the board reports to key names and writes the IR key table file.
#pragma once

#include <QWidget>
#include <cstdint>

struct AppContext;
class QLineEdit;

class TIRKeyForm : public QWidget {
    Q_OBJECT
public:
    explicit TIRKeyForm(AppContext& context, QWidget* parent = nullptr);

    // After a project load: refill the lists.
    void projectLoaded();

    // The three IR reports from the board: each keeps its value and shows it
    // in red in its box (InKeyCusEdit, InKeySubCusEdit, InKeyDataEdit).
    void customCodeReceived(std::uint8_t code);
    void customSubCodeReceived(std::uint8_t code);
    void keyValueReceived(std::uint8_t value);

    // The remote's custom code and custom sub code, saved with the project.
    std::uint8_t customCode() const { return customCode_; }
    std::uint8_t customSubCode() const { return customSubCode_; }
    // The last key value; "Assign Key" takes its slot from it.
    std::uint8_t receivedKeyValue() const { return receivedKeyValue_; }

private:
    void buildControls();

    AppContext& context_;
    QLineEdit* inKeyCusEdit_ = nullptr;
    QLineEdit* inKeySubCusEdit_ = nullptr;
    QLineEdit* inKeyDataEdit_ = nullptr;
    std::uint8_t customCode_ = 0;
    std::uint8_t customSubCode_ = 0;
    std::uint8_t receivedKeyValue_ = 0;
};
