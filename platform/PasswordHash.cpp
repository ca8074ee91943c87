/*
 * Turns a password into a salted text that can be stored, and checks a typed password against such
 * a text. Hashing draws a salt, derives a key and joins scheme, cost, salt and key with "$".
 * Checking parses that text, derives again with the salt and cost found in it, and compares the
 * two keys. No state is kept between calls, so the stored text alone decides how a check runs.
 */
#include "platform/PasswordHash.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QStringList>

static const QString Scheme = QStringLiteral("pbkdf2-sha256");
// Bounds accepted from a stored text: a damaged row can neither hang the login window (ten
// million rounds take many seconds) nor pass with a trivial cost. Salt and hash stay short for
// the same reason: each 32 bytes of hash cost another full run.
static constexpr int MinIterations = 1000;
static constexpr int MaxIterations = 1000000;
static constexpr int MaxPartLength = 64;

// The key is put together from 32-byte blocks, each the XOR of all the MAC results in its own
// chain of rounds. For keyLength 40 two blocks run, and their 64 bytes are cut to 40. A cost or
// length below 1 gives an empty array.
QByteArray PasswordHash::pbkdf2Sha256(const QByteArray &password, const QByteArray &salt, int iterations, int keyLength)
{
    if (iterations < 1 || keyLength < 1)
        return {};
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, password);
    QByteArray derived;
    derived.reserve(keyLength);
    for (quint32 block = 1; derived.size() < keyLength; ++block) {
        // The block number goes in high byte first, so block 1 is 0, 0, 0, 1. Another order would
        // no longer match the hashes already stored.
        const char index[4] = {char(block >> 24), char(block >> 16), char(block >> 8), char(block)};
        mac.reset();
        mac.addData(salt);
        mac.addData(index, 4);
        QByteArray u = mac.result();
        QByteArray t = u;
        for (int i = 1; i < iterations; ++i) {
            // reset() drops the message but keeps the password as the key, so one object serves
            // all the rounds.
            mac.reset();
            mac.addData(u);
            u = mac.result();
            for (int j = 0; j < t.size(); ++j)
                t[j] = char(t[j] ^ u[j]);
        }
        derived += t;
    }
    derived.truncate(keyLength);
    return derived;
}

// iterations has to lie between MinIterations and MaxIterations, or parse() will refuse the text
// made here.
QString PasswordHash::hash(const QString &password, int iterations)
{
    QByteArray salt(SaltLength, Qt::Uninitialized);
    QRandomGenerator *rng = QRandomGenerator::system();
    for (int i = 0; i < SaltLength; ++i)
        salt[i] = char(rng->bounded(256));
    const QByteArray key = pbkdf2Sha256(password.toUtf8(), salt, iterations, HashLength);
    return Scheme + QLatin1Char('$') + QString::number(iterations) + QLatin1Char('$')
        + QString::fromLatin1(salt.toBase64()) + QLatin1Char('$') + QString::fromLatin1(key.toBase64());
}

namespace {
struct Parsed
{
    int iterations = 0;
    QByteArray salt;
    QByteArray key;
};

bool parse(const QString &stored, Parsed &out)
{
    // Base64 has no "$", so a whole text splits into exactly four parts. An empty part still
    // counts as one and is caught by the isEmpty() tests below.
    const QStringList parts = stored.split(QLatin1Char('$'));
    if (parts.size() != 4 || parts[0] != Scheme)
        return false;
    bool ok = false;
    out.iterations = parts[1].toInt(&ok);
    if (!ok || out.iterations < MinIterations || out.iterations > MaxIterations)
        return false;
    const auto salt = QByteArray::fromBase64Encoding(parts[2].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const auto key = QByteArray::fromBase64Encoding(parts[3].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!salt || !key || salt.decoded.isEmpty() || key.decoded.isEmpty() || salt.decoded.size() > MaxPartLength
        || key.decoded.size() > MaxPartLength)
        return false;
    out.salt = salt.decoded;
    out.key = key.decoded;
    return true;
}
} // namespace

bool PasswordHash::isHash(const QString &stored)
{
    Parsed p;
    return parse(stored, p);
}

bool PasswordHash::verify(const QString &password, const QString &stored)
{
    Parsed p;
    if (!parse(stored, p))
        return false;
    // The key is derived at the stored key's length, which need not be HashLength.
    const QByteArray key = pbkdf2Sha256(password.toUtf8(), p.salt, p.iterations, int(p.key.size()));
    // Compare every byte, so the time taken says nothing about where a guess went wrong.
    unsigned char diff = 0;
    for (int i = 0; i < key.size(); ++i)
        diff |= static_cast<unsigned char>(key[i] ^ p.key[i]);
    return diff == 0 && key.size() == p.key.size();
}
