#pragma once

#include <QByteArray>
#include <QString>

// Salted, slow password hashes (PBKDF2-HMAC-SHA256) kept as one self-describing text:
//   "pbkdf2-sha256$<iterations>$<salt base64>$<hash base64>"
// so the cost can grow later without breaking the hashes already stored.
class PasswordHash
{
public:
    static constexpr int DefaultIterations = 120000;
    static constexpr int SaltLength = 16;
    static constexpr int HashLength = 32;

    // A new hash of password with a random salt.
    static QString hash(const QString &password, int iterations = DefaultIterations);
    // Whether password (UTF-8, case-sensitive) matches the stored text. A text that is not a
    // well-formed hash never matches, and is refused at once: so is one whose iteration count
    // lies outside 1000..1000000 or whose salt or hash is longer than 64 bytes.
    static bool verify(const QString &password, const QString &stored);
    static bool isHash(const QString &stored);

    // PBKDF2 with HMAC-SHA256 (RFC 8018); keyLength in bytes.
    static QByteArray pbkdf2Sha256(const QByteArray &password, const QByteArray &salt, int iterations, int keyLength);
};
