/*
 * Opens a device read-write without making it the controlling terminal, and uses tcgetattr to
 * reject anything that is not a terminal. It then switches the device to raw mode with the board
 * line's character size, stop bits, parity, flow control and speed, claims the port for this
 * process alone and raises the modem lines the settings ask for. Each failure closes the
 * descriptor and returns -1 with the reason in error.
 */
#include "cli/serial_device.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/board/line_settings.h"

namespace lumadex::cli {

namespace {

// The terminal driver's names for the board line's speed and character size.
speed_t lineSpeed(int baudRate) {
    // Any speed not listed falls back to 115200; 4800, for example, gives B115200.
    switch (baudRate) {
        case 9600: return B9600;
        case 19200: return B19200;
        case 38400: return B38400;
        case 57600: return B57600;
        case 230400: return B230400;
        default: return B115200;
    }
}

tcflag_t characterSize(int dataBits) {
    switch (dataBits) {
        case 5: return CS5;
        case 6: return CS6;
        case 7: return CS7;
        // Any size other than 5, 6 or 7 gives eight data bits.
        default: return CS8;
    }
}

}  // namespace

int openSerialDevice(const std::string& path, std::string& error) {
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        error = std::string("cannot open: ") + std::strerror(errno);
        return -1;
    }
    termios tio{};
    if (::tcgetattr(fd, &tio) != 0) {
        error = std::string("not a serial device: ") + std::strerror(errno);
        ::close(fd);
        return -1;
    }
    const LineSettings& line = kBoardLine;
    ::cfmakeraw(&tio);
    // These bits are cleared first so that only the board's settings, set just below, decide them.
    tio.c_cflag &= ~(CSTOPB | PARENB | CSIZE | CRTSCTS);
    tio.c_cflag |= characterSize(line.dataBits) | CLOCAL | CREAD;
    if (line.stopBits == 2) tio.c_cflag |= CSTOPB;
    if (line.parity) tio.c_cflag |= PARENB;
    if (line.flowControl) tio.c_cflag |= CRTSCTS;
    // Software flow control and input parity checking are off, so every received byte reaches the
    // reader unchanged.
    tio.c_iflag &= ~(IXON | IXOFF | IXANY | INPCK);
    // A read waits for at least one byte, with no inter-byte timer.
    tio.c_cc[VMIN] = 1;
    tio.c_cc[VTIME] = 0;
    // Input and output take the same speed.
    const speed_t speed = lineSpeed(line.baudRate);
    if (::cfsetispeed(&tio, speed) != 0 || ::cfsetospeed(&tio, speed) != 0 ||
        ::tcsetattr(fd, TCSANOW, &tio) != 0) {
        error = std::string("the device refused the line settings: ") + std::strerror(errno);
        ::close(fd);
        return -1;
    }
    // One reader per port: keep other programs from taking bytes meant for
    // this one. Devices without modem lines refuse DTR and RTS; that is fine.
    ::ioctl(fd, TIOCEXCL);
    // The ioctl results are not checked, so a device without modem lines still opens.
    int modemLine = TIOCM_DTR;
    if (line.raiseDtr) ::ioctl(fd, TIOCMBIS, &modemLine);
    modemLine = TIOCM_RTS;
    if (line.raiseRts) ::ioctl(fd, TIOCMBIS, &modemLine);
    return fd;
}

}  // namespace lumadex::cli
