/*
 * Reads and writes text files while preserving their form: the encoding, the byte order mark and
 * the Windows line ends travel in TArquivoTexto beside the text, which uses bare line feeds in
 * memory. Decoding tries UTF-8 first and falls back to Windows-1252, which has a result for any
 * byte. Writing returns to the recorded encoding and refuses characters it cannot hold.
 */
#include "core/uArquivoTexto.h"

#include "core/uErros.h"
#include "core/uLog.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

namespace {

// Windows-1252 differs from Latin-1 only in 0x80-0x9F; the five unassigned bytes keep their code.
constexpr char16_t Cp1252Alto[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QString DecodificarCp1252(const QByteArray &bytes)
{
    // One byte gives one character, so the string is sized once and filled in place.
    QString texto(bytes.size(), Qt::Uninitialized);
    QChar *destino = texto.data();
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        *destino++ = b >= 0x80 && b <= 0x9F ? QChar(Cp1252Alto[b - 0x80]) : QChar(b);
    }
    return texto;
}

// The byte of a character in Windows-1252; false when it has none.
bool ByteCp1252(QChar c, char &byte)
{
    const char16_t u = c.unicode();
    // Decoding keeps these five codes, so accepting them here lets such bytes survive a read and a
    // write.
    const bool indefinido = u == 0x81 || u == 0x8D || u == 0x8F || u == 0x90 || u == 0x9D;
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF) || indefinido) {
        byte = char(u);
        return true;
    }
    // The position in the table gives the byte: 0x201C is at index 19, so it becomes 0x93. A
    // control code such as 0x80 matches nothing and is refused.
    for (int i = 0; i < 32; ++i)
        if (Cp1252Alto[i] == u && u > 0xFF) {
            byte = char(0x80 + i);
            return true;
        }
    return false;
}

// Only for a text ForaDoWindows1252 found nothing in.
QByteArray CodificarCp1252(const QString &texto)
{
    // The buffer starts uninitialized, so a character without a byte would leave garbage in its
    // place.
    QByteArray bytes(texto.size(), Qt::Uninitialized);
    char *destino = bytes.data();
    for (const QChar c : texto)
        ByteCp1252(c, *destino++);
    return bytes;
}

} // namespace

QString DecodificarTexto(const QByteArray &bytes, TCodificacaoTexto *codificacao)
{
    QByteArrayView corpo(bytes);
    const bool marca = corpo.startsWith("\xEF\xBB\xBF");
    if (marca)
        corpo = corpo.sliced(3);
    // Stateless makes a sequence cut off at the end count as an error instead of waiting for more
    // input.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString texto = utf8.decode(corpo);
    const bool valido = !utf8.hasError();
    // Empty or pure ASCII input is valid UTF-8 and is reported as ctUtf8.
    if (codificacao)
        *codificacao = !valido ? ctWindows1252 : marca ? ctUtf8ComMarca : ctUtf8;
    return valido ? texto : DecodificarCp1252(bytes);
}

QString ForaDoWindows1252(const QString &texto)
{
    QString fora;
    char byte;
    for (const QChar c : texto)
        if (!ByteCp1252(c, byte) && !fora.contains(c))
            fora += c;
    return fora;
}

bool LerArquivoTexto(const QString &arquivo, TArquivoTexto &conteudo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) {
        RegistrarFalha(lcCore(), QStringLiteral("Leitura de %1").arg(arquivo), f.errorString());
        return false;
    }
    const QByteArray bytes = f.readAll();
    // readAll can return part of the file when it fails, so the error state decides; conteudo is
    // still untouched at this point.
    if (f.error() != QFileDevice::NoError) {
        RegistrarFalha(lcCore(), QStringLiteral("Leitura de %1").arg(arquivo), f.errorString());
        return false;
    }
    QString texto = DecodificarTexto(bytes, &conteudo.Codificacao);
    // One Windows line end is enough to set the flag, so a file with mixed ends is written back
    // with all of them as Windows ones.
    conteudo.FimLinhaWindows = texto.contains(QLatin1String("\r\n"));
    texto.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    conteudo.Texto = texto;
    return true;
}

bool GravarArquivoTexto(const QString &arquivo, const TArquivoTexto &conteudo)
{
    QString texto = conteudo.Texto;
    // Texto must hold bare line feeds: a pair already there would gain a second carriage return.
    if (conteudo.FimLinhaWindows)
        texto.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    QByteArray bytes;
    if (conteudo.Codificacao == ctWindows1252) {
        const QString fora = ForaDoWindows1252(texto);
        if (!fora.isEmpty()) {
            RegistrarFalha(lcCore(), QStringLiteral("Gravação de %1").arg(arquivo),
                           QStringLiteral("a codificação Windows-1252 do arquivo não tem os caracteres %1").arg(fora));
            // Refused before the file is opened, so its present content stays.
            return false;
        }
        bytes = CodificarCp1252(texto);
    } else {
        bytes = (conteudo.Codificacao == ctUtf8ComMarca ? QByteArray("\xEF\xBB\xBF") : QByteArray()) + texto.toUtf8();
    }
    QSaveFile f(arquivo);
    // QSaveFile writes to a temporary file and replaces the target only in commit, so a failed
    // step leaves the old file in place.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
        RegistrarFalha(lcCore(), QStringLiteral("Gravação de %1").arg(arquivo), f.errorString());
        return false;
    }
    return true;
}
