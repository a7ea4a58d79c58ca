#pragma once

#include <QByteArray>
#include <QString>

namespace qm530::test {

// A pseudo-terminal pair standing in for a serial line: the program opens the
// slave path like a serial device, the test plays the device on the master.
class PtyPair final {
public:
    PtyPair();
    ~PtyPair();
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    bool isValid() const { return m_master >= 0; }
    QString slavePath() const { return m_slavePath; }

    // One write() of all the bytes; false when the kernel took fewer.
    bool writeToSlave(const QByteArray& bytes);
    // Reads whatever has arrived, waiting at most msecs for the first byte.
    QByteArray readFromSlave(int msecs);
    // Reads until exactly count bytes have arrived or msecs have passed.
    QByteArray readExactly(qsizetype count, int msecs);
    // Bytes the slave side could read right now (the line discipline's queue).
    int slaveReadable() const;
    // Hangs up the line: the slave side sees end of file / EIO.
    void closeMaster();

private:
    int m_master = -1;
    int m_slave = -1;
    QString m_slavePath;
};

} // namespace qm530::test
