#include "cli/serial_device.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace lumadex::cli {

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
    ::cfmakeraw(&tio);
    tio.c_cflag &= ~(CSTOPB | PARENB | CSIZE | CRTSCTS);
    tio.c_cflag |= CS8 | CLOCAL | CREAD;
    tio.c_iflag &= ~(IXON | IXOFF | IXANY | INPCK);
    tio.c_cc[VMIN] = 1;
    tio.c_cc[VTIME] = 0;
    if (::cfsetispeed(&tio, B115200) != 0 || ::cfsetospeed(&tio, B115200) != 0 ||
        ::tcsetattr(fd, TCSANOW, &tio) != 0) {
        error = std::string("the device refused the line settings: ") + std::strerror(errno);
        ::close(fd);
        return -1;
    }
    // One reader per port: keep other programs from taking bytes meant for
    // this one. Devices without modem lines refuse DTR and RTS; that is fine.
    ::ioctl(fd, TIOCEXCL);
    int line = TIOCM_DTR;
    ::ioctl(fd, TIOCMBIS, &line);
    line = TIOCM_RTS;
    ::ioctl(fd, TIOCMBIS, &line);
    return fd;
}

}  // namespace lumadex::cli
