#include "core/uFuncoes.h"

#include "core/uAbrirArquivo.h"
#include "core/uRelogio.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QUuid>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

const QLocale &LocaleBR()
{
    static const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    return br;
}

QDate DataZero()
{
    return QDate(1899, 12, 30);
}

// ---------------------------------------------------------------------------------------------
// Texts

// Latin letters and signs that have no decomposition but an obvious ASCII look-alike.
static QString SemelhanteAscii(char32_t c)
{
    static const QHash<char32_t, QString> tabela = {
        {U'ø', QStringLiteral("o")},  {U'Ø', QStringLiteral("O")},   {U'đ', QStringLiteral("d")},
        {U'Đ', QStringLiteral("D")},  {U'ł', QStringLiteral("l")},   {U'Ł', QStringLiteral("L")},
        {U'ħ', QStringLiteral("h")},  {U'Ħ', QStringLiteral("H")},   {U'ı', QStringLiteral("i")},
        {U'æ', QStringLiteral("ae")}, {U'Æ', QStringLiteral("AE")},  {U'œ', QStringLiteral("oe")},
        {U'Œ', QStringLiteral("OE")}, {U'ß', QStringLiteral("ss")},  {U'ð', QStringLiteral("d")},
        {U'Ð', QStringLiteral("D")},  {U'þ', QStringLiteral("th")},  {U'Þ', QStringLiteral("TH")},
        {U'‘', QStringLiteral("'")},  {U'’', QStringLiteral("'")},   {U'‚', QStringLiteral(",")},
        {U'“', QStringLiteral("\"")}, {U'”', QStringLiteral("\"")},  {U'„', QStringLiteral("\"")},
        {U'–', QStringLiteral("-")},  {U'—', QStringLiteral("-")},   {U'‐', QStringLiteral("-")},
        {U'‑', QStringLiteral("-")},  {U'«', QStringLiteral("\"")},  {U'»', QStringLiteral("\"")},
        {U'•', QStringLiteral("*")},  {U'·', QStringLiteral(".")},   {U'×', QStringLiteral("x")},
        {U'÷', QStringLiteral("/")},  {U'©', QStringLiteral("(c)")}, {U'®', QStringLiteral("(R)")},
        {U'°', QStringLiteral("o")},  {U'¦', QStringLiteral("|")},   {U'¡', QStringLiteral("!")},
        {U'¿', QStringLiteral("?")},
    };
    return tabela.value(c);
}

QString RemoverAcentos(const QString &texto)
{
    QString r;
    r.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        if (c.unicode() < 0x80) {
            r += c;
            continue;
        }
        // One code point at a time: a character without an ASCII form (Cyrillic, Greek, CJK, an
        // emoji) stays as it is, so that it is found by itself and by nothing else.
        char32_t cp = c.unicode();
        QString umCaractere(c);
        if (c.isHighSurrogate() && i + 1 < texto.size() && texto.at(i + 1).isLowSurrogate()) {
            cp = QChar::surrogateToUcs4(c, texto.at(i + 1));
            umCaractere += texto.at(++i);
        }
        const QString decomposto = umCaractere.normalized(QString::NormalizationForm_KD);
        QString base;
        bool ascii = true;
        for (QChar d : decomposto) {
            if (d.category() == QChar::Mark_NonSpacing || d.category() == QChar::Mark_Enclosing
                || d.category() == QChar::Mark_SpacingCombining)
                continue;
            if (d.unicode() >= 0x80) {
                ascii = false;
                break;
            }
            base += d;
        }
        if (ascii) {
            // A lone combining mark disappears, as it does after its letter.
            r += base;
            continue;
        }
        const QString parecido = SemelhanteAscii(cp);
        r += parecido.isEmpty() ? umCaractere : parecido;
    }
    return r;
}

QString SomenteNumeros(const QString &texto)
{
    QString r;
    r.reserve(texto.size());
    for (QChar c : texto)
        if (c >= u'0' && c <= u'9')
            r += c;
    return r;
}

// Modulo-11 check digit of the Brazilian documents.
static int DigitoModulo11(const QVector<int> &valores, const QVector<int> &pesos)
{
    int s = 0;
    for (int i = 0; i < pesos.size(); ++i)
        s += valores.at(i) * pesos.at(i);
    const int r = 11 - (s % 11);
    return r < 10 ? r : 0;
}

bool ValidarCPF(const QString &texto)
{
    const QString d = SomenteNumeros(texto);
    if (d.size() < 11)
        return false;
    QVector<int> v;
    for (int i = 0; i < 11; ++i)
        v << d.at(i).digitValue();
    const int d1 = DigitoModulo11(v, {10, 9, 8, 7, 6, 5, 4, 3, 2});
    QVector<int> v2 = v.mid(0, 9);
    v2 << d1;
    const int d2 = DigitoModulo11(v2, {11, 10, 9, 8, 7, 6, 5, 4, 3, 2});
    return v.at(9) == d1 && v.at(10) == d2;
}

static bool TemLetra(const QString &texto)
{
    for (QChar c : texto)
        if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'))
            return true;
    return false;
}

// Letters (in upper case) and digits of a text, in order: the characters of an alphanumeric CNPJ.
static QString LetrasEDigitos(const QString &texto)
{
    QString r;
    for (QChar c : texto) {
        const QChar u = (c >= u'a' && c <= u'z') ? QChar(c.unicode() - 32) : c;
        if ((u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9'))
            r += u;
    }
    return r;
}

// The first 14 characters as a CNPJ: each counts as its code minus 48 (a digit as itself, a
// letter of the alphanumeric kind above 9); the two check digits must be digits.
static bool VerificadoresCNPJConferem(const QString &c)
{
    const auto digito = [](QChar x) { return x >= u'0' && x <= u'9'; };
    if (c.size() < 14 || !digito(c.at(12)) || !digito(c.at(13)))
        return false;
    QVector<int> v;
    for (int i = 0; i < 12; ++i)
        v << c.at(i).unicode() - '0';
    const int d1 = DigitoModulo11(v, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2});
    QVector<int> v2 = v;
    v2 << d1;
    const int d2 = DigitoModulo11(v2, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2});
    return c.at(12).digitValue() == d1 && c.at(13).digitValue() == d2;
}

// An alphanumeric CNPJ: letters among the twelve base characters, numeric check digits.
static bool FormaCNPJAlfanumerico(const QString &c)
{
    return c.size() >= 14 && TemLetra(c.left(12)) && !TemLetra(c.mid(12, 2));
}

bool ValidarCNPJ(const QString &texto)
{
    // The numeric rule first, so that no numeric CNPJ is judged otherwise than before.
    if (VerificadoresCNPJConferem(SomenteNumeros(texto)))
        return true;
    const QString c = LetrasEDigitos(texto);
    return FormaCNPJAlfanumerico(c) && VerificadoresCNPJConferem(c);
}

QString FormatarCPFCNPJ(const QString &texto)
{
    const auto cnpj = [](const QString &c) {
        return QStringLiteral("%1.%2.%3/%4-%5").arg(c.mid(0, 2), c.mid(2, 3), c.mid(5, 3), c.mid(8, 4), c.mid(12, 2));
    };
    const QString c = LetrasEDigitos(texto);
    const bool alfanumerico = c.size() == 14 && FormaCNPJAlfanumerico(c);
    if (alfanumerico && VerificadoresCNPJConferem(c))
        return cnpj(c);
    const QString d = SomenteNumeros(texto);
    if (d.size() == 14)
        return cnpj(d);
    if (d.size() == 11)
        return QStringLiteral("%1.%2.%3-%4").arg(d.mid(0, 3), d.mid(3, 3), d.mid(6, 3), d.mid(9, 2));
    return alfanumerico ? cnpj(c) : QString();
}

QString PrimeiroNome(const QString &texto)
{
    QString nome = texto;
    const qsizetype espaco = nome.indexOf(u' ');
    if (espaco >= 0)
        nome.truncate(espaco);
    if (nome.isEmpty())
        return nome;
    return LocaleBR().toUpper(nome.left(1)) + LocaleBR().toLower(nome.mid(1));
}

QVariant CaractereNaPosicao(const QString &texto, int posicao, const QString &padrao)
{
    if (posicao < 1 || posicao > texto.size())
        return padrao;
    return QString(texto.at(posicao - 1));
}

// ---------------------------------------------------------------------------------------------
// Dates

bool DataVazia(const QDate &data)
{
    return !data.isValid() || data == DataZero();
}

bool DataVazia(const QDateTime &data)
{
    return DataVazia(data.date());
}

static bool LerInteiro(const QString &t, int &valor)
{
    if (t.isEmpty() || t.size() > 4)
        return false;
    for (QChar c : t)
        if (c < u'0' || c > u'9')
            return false;
    valor = t.toInt();
    return true;
}

// dd/MM/yyyy with an optional time (hh:mm or hh:mm:ss), as the Brazilian locale's date and
// time conversion reads them: one- or two-digit day and month, two-digit years in a window
// of 50 years around today, the day and month alone meaning this year.
static bool LerDataHora(const QString &texto, QDateTime &resultado)
{
    const QStringList partes = texto.simplified().split(u' ', Qt::SkipEmptyParts);
    if (partes.isEmpty() || partes.size() > 2)
        return false;
    const QStringList d = partes.at(0).split(u'/');
    if (d.size() < 2 || d.size() > 3)
        return false;
    int dia = 0, mes = 0, ano = Hoje().year();
    if (!LerInteiro(d.at(0), dia) || !LerInteiro(d.at(1), mes))
        return false;
    if (d.size() == 3) {
        if (!LerInteiro(d.at(2), ano))
            return false;
        if (d.at(2).size() <= 2) {
            const int pivo = Hoje().year() - 50;
            ano += pivo / 100 * 100;
            if (ano < pivo)
                ano += 100;
        }
    }
    const QDate data(ano, mes, dia);
    if (!data.isValid())
        return false;
    QTime hora(0, 0);
    if (partes.size() == 2) {
        const QStringList h = partes.at(1).split(u':');
        if (h.size() < 2 || h.size() > 3)
            return false;
        int hh = 0, mm = 0, ss = 0;
        if (!LerInteiro(h.at(0), hh) || !LerInteiro(h.at(1), mm) || (h.size() == 3 && !LerInteiro(h.at(2), ss)))
            return false;
        hora = QTime(hh, mm, ss);
        if (!hora.isValid())
            return false;
    }
    resultado = QDateTime(data, hora);
    return true;
}

bool LerData(const QString &texto, QDate &data)
{
    QDateTime valor;
    if (!LerDataHora(texto, valor) || valor <= QDateTime(DataZero(), QTime(0, 0)))
        return false;
    data = valor.date();
    return true;
}

bool DataValida(const QString &texto)
{
    QDate data;
    return LerData(texto, data);
}

QString FormatarDataSQL(const QDate &data)
{
    return data.isValid() ? data.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

QString FormatarData(const QDate &data)
{
    return data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// ---------------------------------------------------------------------------------------------
// Numbers

QString FormatarValor(double valor)
{
    QString r = LocaleBR().toString(valor, 'f', 2);
    // A value that rounds to zero shows no minus sign.
    if (r.startsWith(LocaleBR().negativeSign()) && SomenteNumeros(r).toLongLong() == 0)
        r.remove(0, LocaleBR().negativeSign().size());
    return r;
}

double ValorPorcentagem(double valor, double porcentagem)
{
    return valor * (porcentagem / 100.0);
}

double CalcularPorcentagem(double parte, double total)
{
    return parte * 100.0 / total;
}

double TextoParaValor(const QString &texto)
{
    const QString entrada = texto.isEmpty() ? QStringLiteral("0,00") : texto;
    QString s;
    for (QChar c : entrada)
        if ((c >= u'0' && c <= u'9') || c == u',')
            s += c; // points are thousands separators and go away
    bool ok = false;
    const double v = LocaleBR().toDouble(s, &ok);
    return ok ? v : 0.0;
}

int TextoParaInteiro(const QString &texto)
{
    const QString d = SomenteNumeros(texto);
    if (d.isEmpty())
        return 0;
    bool ok = false;
    const int v = d.toInt(&ok);
    return ok ? v : 0;
}

double ArredondarPar(double valor, int casas)
{
    if (!std::isfinite(valor) || valor == 0.0)
        return valor;
    // Decide on the shortest decimal text that reads back as this double, so that 2.675 is
    // the half it looks like and not the 2.67499999... it is stored as.
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(valor), std::chars_format::scientific);
    const std::string texto(buf, res.ptr);
    const auto e = texto.find('e');
    std::string digitos;
    for (size_t i = 0; i < e; ++i)
        if (texto[i] != '.')
            digitos += texto[i];
    const int expoente = std::stoi(texto.substr(e + 1));
    // valor = digitos × 10^(expoente - n + 1); scaled by 10^casas.
    const int n = int(digitos.size());
    const int k = expoente - n + 1 + casas;
    if (k >= 0)
        return valor; // nothing beyond the asked decimals
    const int manter = n + k; // digits kept before the rounding point (may be <= 0)
    std::string inteiro = manter > 0 ? digitos.substr(0, manter) : std::string("0");
    const std::string resto = manter >= 0 ? digitos.substr(manter) : std::string(size_t(-manter), '0') + digitos;
    bool subir = false;
    if (resto[0] > '5')
        subir = true;
    else if (resto[0] == '5') {
        const bool alemDaMetade = resto.find_first_not_of('0', 1) != std::string::npos;
        subir = alemDaMetade || ((inteiro.back() - '0') % 2 == 1);
    }
    if (subir) {
        int i = int(inteiro.size()) - 1;
        while (i >= 0 && inteiro[i] == '9')
            inteiro[i--] = '0';
        if (i < 0)
            inteiro.insert(inteiro.begin(), '1');
        else
            ++inteiro[i];
    }
    const std::string decimal = inteiro + "e" + std::to_string(-casas);
    double r = 0.0;
    std::from_chars(decimal.data(), decimal.data() + decimal.size(), r);
    return valor < 0 ? -r : r;
}

double DividirEmParcelas(double total, int qtdeParcelas, double &ultimaParcela)
{
    if (qtdeParcelas <= 0) {
        ultimaParcela = 0.0;
        return 0.0;
    }
    const double v = ArredondarPar(total / qtdeParcelas, 2);
    // Compared and subtracted in decimal terms: binary noise must not move a cent.
    if (ArredondarPar(v * qtdeParcelas, 10) == ArredondarPar(total, 10))
        ultimaParcela = v;
    else
        ultimaParcela = ArredondarPar(total - v * (qtdeParcelas - 1), 10);
    return v;
}

int QtdePaginas(int qtdeRegistros, int registrosPorPagina)
{
    if (registrosPorPagina <= 0 || qtdeRegistros <= 0)
        return 1;
    const int q = (qtdeRegistros + registrosPorPagina - 1) / registrosPorPagina;
    return q == 0 ? 1 : q;
}

int PrimeiroRegistroPagina(int pagina, int registrosPorPagina)
{
    return (pagina - 1) * registrosPorPagina + 1;
}

int QtdeLinhas(const QString &texto)
{
    if (texto.isEmpty())
        return 0;
    int linhas = 0;
    const qsizetype n = texto.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = texto.at(i);
        if (c == u'\r') {
            ++linhas;
            if (i + 1 < n && texto.at(i + 1) == u'\n')
                ++i;
        } else if (c == u'\n') {
            ++linhas;
        }
    }
    const QChar ultimo = texto.back();
    if (ultimo != u'\n' && ultimo != u'\r')
        ++linhas;
    return linhas;
}

QString PreencherEsquerda(const QString &texto, int largura)
{
    return texto.size() >= largura ? texto : QString(largura - texto.size(), u' ') + texto;
}

QString PreencherDireita(const QString &texto, int largura)
{
    return texto.size() >= largura ? texto : texto + QString(largura - texto.size(), u' ');
}

// Fields split at the delimiter alone (blanks belong to the fields). A field that starts with
// a double quote runs to its closing quote, a doubled quote standing for one; what follows the
// closing quote up to the next delimiter still belongs to the field. A final delimiter leaves
// an empty last field.
static QStringList DividirCampos(const QString &texto, QChar delimitador)
{
    QStringList campos;
    const qsizetype n = texto.size();
    qsizetype i = 0;
    if (n == 0)
        return campos;
    while (true) {
        QString campo;
        if (i < n && texto.at(i) == u'"') {
            ++i;
            while (i < n) {
                if (texto.at(i) == u'"') {
                    if (i + 1 < n && texto.at(i + 1) == u'"') {
                        campo += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                campo += texto.at(i++);
            }
        }
        while (i < n && texto.at(i) != delimitador)
            campo += texto.at(i++);
        campos << campo;
        if (i >= n)
            break;
        ++i; // the delimiter
    }
    return campos;
}

QString ObterParteTexto(int indice, const QString &texto, QChar delimitador)
{
    const QStringList campos = DividirCampos(texto, delimitador);
    if (indice < 0 || indice >= campos.size())
        throw std::out_of_range(QStringLiteral("Índice da lista fora dos limites (%1)").arg(indice).toStdString());
    return campos.at(indice);
}

bool ExisteInteiro(const QVector<int> &valores, int valor)
{
    return valores.contains(valor);
}

QString GerarGUID(bool minusculo, const QString &prefixo)
{
    const QUuid id = QUuid::createUuid();
    if (id.isNull())
        return QString();
    QString texto = id.toString(QUuid::WithoutBraces);
    texto = minusculo ? texto.toLower() : texto.toUpper();
    return prefixo.isEmpty() ? texto : prefixo + texto;
}

// ---------------------------------------------------------------------------------------------
// Files and folders

bool ArquivoEmUso(const QString &arquivo)
{
    const QFileInfo info(arquivo);
    if (!info.isFile())
        return false;
#ifdef Q_OS_UNIX
    // Nothing stops a second writer on Linux. Programs that keep a file for themselves lock it
    // (flock or a POSIX record lock) or, as the office suites do, leave a ".~lock.<name>#"
    // beside it: any of these means "in use".
    if (QFileInfo::exists(info.absolutePath() + QStringLiteral("/.~lock.") + info.fileName() + u'#'))
        return true;
    const int fd = ::open(QFile::encodeName(arquivo).constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return true;
    bool livre = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    if (livre)
        ::flock(fd, LOCK_UN);
    struct flock trava = {};
    trava.l_type = F_WRLCK;
    trava.l_whence = SEEK_SET;
    if (livre && ::fcntl(fd, F_GETLK, &trava) == 0 && trava.l_type != F_UNLCK)
        livre = false;
    ::close(fd);
    return !livre;
#else
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadWrite))
        return true;
    f.close();
    return false;
#endif
}

static QString SemBarraFinal(const QString &pasta)
{
    QString p = pasta;
    if (p.endsWith(u'/') || p.endsWith(u'\\'))
        p.chop(1);
    return p;
}

static qsizetype UltimaBarra(const QString &p)
{
    return std::max(p.lastIndexOf(u'/'), p.lastIndexOf(u'\\'));
}

QString ExtrairDiretorioPai(const QString &pasta)
{
    const QString p = SemBarraFinal(pasta);
    return p.left(UltimaBarra(p) + 1);
}

QString ObterDiretorioPai(const QString &pasta)
{
    return ExtrairDiretorioPai(pasta);
}

QString ExtrairNomePasta(const QString &pasta)
{
    const QString p = SemBarraFinal(pasta);
    return p.mid(UltimaBarra(p) + 1);
}

// ---------------------------------------------------------------------------------------------
// Shell

void AbrirArquivo(const QString &arquivoOuEndereco)
{
    AbridorArquivos().Abrir(arquivoOuEndereco);
}

void ExecutarArquivo(const QString &arquivo)
{
    if (!QFileInfo::exists(arquivo))
        throw std::runtime_error("O sistema não pode encontrar o arquivo especificado.");
    if (!AbridorArquivos().Abrir(arquivo))
        throw std::runtime_error(
            QStringLiteral("Nenhum programa está associado para abrir o arquivo \"%1\".").arg(arquivo).toStdString());
}

static std::function<bool(int)> &ExibidorAjuda()
{
    static std::function<bool(int)> exibidor;
    return exibidor;
}

QString ArquivoAjuda()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/manual_vx.chm");
}

bool ExibirAjuda(int contexto)
{
    if (contexto <= 0)
        return false;
    if (ExibidorAjuda())
        return ExibidorAjuda()(contexto);
    return QFileInfo::exists(ArquivoAjuda()) && AbridorArquivos().Abrir(ArquivoAjuda());
}

void DefinirExibidorAjuda(std::function<bool(int)> exibidor)
{
    ExibidorAjuda() = std::move(exibidor);
}

void DefinirCapsLock(bool)
{
    // X11 and Wayland give a program no portable way to toggle the user's Caps Lock; the
    // forms that asked for it force upper case in their editors anyway.
}
