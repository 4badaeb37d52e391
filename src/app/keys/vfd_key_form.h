// The front-panel key window: assigns the key codes the board reports to key
// names, switches the panel LEDs and writes the key table file.
#pragma once

#include <QWidget>
#include <cstdint>

struct AppContext;
class QLineEdit;

class TVFDKeyForm : public QWidget {
    Q_OBJECT
public:
    explicit TVFDKeyForm(AppContext& context, QWidget* parent = nullptr);

    // After a project load: follow the loaded driver and refill the lists.
    void projectLoaded();

    // A front-panel key report from the board: keeps the code, which "Assign
    // Key" takes its slot from, and shows it in red in InKeyValEdit.
    void keyReportReceived(std::uint8_t code);
    std::uint8_t receivedKeyCode() const { return receivedKeyCode_; }

private:
    void buildControls();

    AppContext& context_;
    QLineEdit* inKeyValEdit_ = nullptr;
    std::uint8_t receivedKeyCode_ = 0;
};
