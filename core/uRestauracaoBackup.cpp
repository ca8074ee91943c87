#include "core/uRestauracaoBackup.h"

#include "core/uLog.h"
#include "platform/Database.h"
#include "platform/DatabaseFile.h"
#include "platform/IniFile.h"
#include "platform/ZipReader.h"

#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// The data folder's groups, in the order they are restored; the budget PDFs come last.
const char *const GruposPastaDados[]
    = {"bd", "doc_comprovante", "doc_digitalizado", "doc_img_produto", "doc_projeto", "logotipoimg", "doc_img_foto"};

QString Limpo(const QString &pasta)
{
    return QDir::cleanPath(pasta);
}

bool Renomear(const QString &de, const QString &para)
{
    return ::rename(QFile::encodeName(de).constData(), QFile::encodeName(para).constData()) == 0;
}

QString TextoIni(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString texto = utf8.decode(bytes);
    // A settings file written by a Windows installation is in its ANSI code page.
    return utf8.hasError() ? QString::fromLatin1(bytes) : texto;
}

} // namespace

TInformacoesBackup LerInformacoesArquivoBackup(const QString &arquivo)
{
    TInformacoesBackup info;
    ZipReader zip;
    if (!zip.open(arquivo, SenhaBackup())) {
        info.Causa = zip.errorString();
        return info;
    }
    // A wrong password is told now, not after the user agreed to lose the data in use.
    if (!zip.checkPassword()) {
        info.Causa = zip.errorString();
        return info;
    }
    info.DataHorario = QString::fromLatin1(zip.comment());
    if (zip.indexOf(QStringLiteral("config.ini")) >= 0) {
        QByteArray dados;
        if (!zip.read(QStringLiteral("config.ini"), &dados)) {
            info.Causa = zip.errorString();
            return info;
        }
        IniFile ini;
        ini.parse(TextoIni(dados));
        info.DirDocGeral = ini.value(QStringLiteral("Pasta"), QStringLiteral("DirDocGeral"));
        info.PastaOrcPDF = ini.value(QStringLiteral("Pasta"), QStringLiteral("DirOrcPDF"));
    }
    info.Lido = true;
    return info;
}

QList<TRestauracaoBackup::Grupo> TRestauracaoBackup::GruposRestauracao() const
{
    const QString carimbo = QStringLiteral("restauracao_tavolite_") + Momento.toString(QStringLiteral("yyyyMMdd_HHmmss"));
    const auto raiz = [&](const QString &destino) {
        const QString pai = QFileInfo(destino).path();
        QString r = pai + QLatin1Char('/') + carimbo;
        for (int n = 2; QFileInfo::exists(r) && !FRaizes.contains(r); ++n)
            r = pai + QLatin1Char('/') + carimbo + QLatin1Char('_') + QString::number(n);
        return r;
    };
    QList<Grupo> grupos;
    const QString destino = Limpo(PastaDestino);
    for (const char *nome : GruposPastaDados) {
        const QString pasta = destino + QLatin1Char('/') + QLatin1String(nome);
        grupos.append({QLatin1String(nome), pasta, raiz(pasta)});
    }
    // The PDFs lie under the last name of the folder that held them; they go back there, or to
    // this installation's folder when the archive's cannot be made here.
    const QString nomePDF
        = PastaOrcPDF.isEmpty() ? QStringLiteral("orcamento_pdf") : NomePastaBackup(PastaOrcPDF);
    QString pastaPDF = Limpo(PastaOrcPDF.isEmpty() ? PastaOrcPDFLocal : PastaOrcPDF);
    if (!QDir().mkpath(QFileInfo(pastaPDF).path()))
        pastaPDF = Limpo(PastaOrcPDFLocal);
    if (!nomePDF.isEmpty() && !pastaPDF.isEmpty())
        grupos.append({nomePDF, pastaPDF, raiz(pastaPDF)});
    return grupos;
}

bool TRestauracaoBackup::Falhar(const QString &causa)
{
    Causa = causa;
    qCWarning(lcCore).noquote() << QStringLiteral("Restauração de %1:").arg(Arquivo) << causa;
    if (!Desfazer())
        Causa = causa + QStringLiteral("\n") + Causa;
    return false;
}

void TRestauracaoBackup::RemoverRaizes()
{
    for (const QString &r : std::as_const(FRaizes))
        QDir(r).removeRecursively();
    FRaizes.clear();
}

bool TRestauracaoBackup::Executar()
{
    Causa.clear();
    PastasAnteriores.clear();
    FTrocas.clear();
    FRaizes.clear();
    ZipReader zip;
    if (!zip.open(Arquivo, SenhaBackup()))
        return Falhar(zip.errorString());
    if (!zip.checkPassword())
        return Falhar(zip.errorString());
    for (const ZipReader::Entry &e : zip.entries())
        if (!ZipReader::isSafeName(e.name) || e.symlink)
            return Falhar(QStringLiteral("o arquivo de backup contém o item \"%1\", que aponta para fora da pasta de "
                                         "destino; nada foi restaurado")
                              .arg(e.name));
    const QString itemBD = QStringLiteral("bd/") + NomeArquivoBD;
    if (zip.indexOf(itemBD) < 0)
        return Falhar(QStringLiteral("o arquivo de backup não contém o banco de dados (%1)").arg(itemBD));

    // A journal beside the database in the archive would be played back into it.
    QStringList ignorados {itemBD + QStringLiteral(".conexoes")};
    for (const char *const *lado = DatabaseFile::sideSuffixes(); *lado; ++lado)
        ignorados << itemBD + QLatin1String(*lado);

    const QList<Grupo> grupos = GruposRestauracao();
    QList<QList<int>> itens;
    qint64 total = 0;
    for (const Grupo &g : grupos) {
        QList<int> doGrupo;
        for (const ZipReader::Entry &e : zip.entries())
            if (e.name.startsWith(g.Nome + QLatin1Char('/')) && !ignorados.contains(e.name)) {
                doGrupo << e.index;
                total += e.size;
            }
        itens << doGrupo;
        if (!doGrupo.isEmpty() && !FRaizes.contains(g.Raiz)) {
            FRaizes << g.Raiz;
            if (!QDir().mkpath(g.Raiz + QStringLiteral("/novo")) || !QDir().mkpath(g.Raiz + QStringLiteral("/anterior")))
                return Falhar(QStringLiteral("não foi possível criar a pasta \"%1\"").arg(g.Raiz));
        }
    }

    int ultimo = -1;
    zip.onRead = [&](qint64 lidos) {
        const int p = total > 0 ? int(lidos * 100 / total) : 100;
        if (p != ultimo && Eventos.Progresso)
            Eventos.Progresso(p);
        ultimo = p;
    };
    for (int i = 0; i < grupos.size(); ++i) {
        for (int indice : std::as_const(itens.at(i))) {
            const ZipReader::Entry &e = zip.entries().at(indice);
            if (!e.directory && Eventos.Arquivo)
                Eventos.Arquivo(e.name);
            if (!zip.extractInto(indice, grupos.at(i).Raiz + QStringLiteral("/novo"))) {
                if (Eventos.Falha)
                    Eventos.Falha(e.name);
                return Falhar(zip.errorString());
            }
        }
    }
    zip.close();

    const Grupo &grupoBD = grupos.constFirst();
    const QString estado = DatabaseFile::check(grupoBD.Raiz + QStringLiteral("/novo/") + itemBD);
    if (estado != QLatin1String("ok"))
        return Falhar(QStringLiteral("o banco de dados do arquivo de backup está danificado: %1").arg(estado));
    const QString bdDestino = grupoBD.Destino + QLatin1Char('/') + NomeArquivoBD;
    if (Database::connectionsOn(bdDestino) > 0)
        return Falhar(
            QStringLiteral("o banco de dados \"%1\" está aberto em outra estação; nada foi restaurado").arg(bdDestino));

    // Everything checked: the groups change places with the folders in use.
    for (const Grupo &g : grupos) {
        const QString novo = g.Raiz + QStringLiteral("/novo/") + g.Nome;
        if (!QFileInfo(novo).isDir())
            continue;
        Troca t {g, false, false};
        if (QFileInfo::exists(g.Destino)) {
            if (!Renomear(g.Destino, g.Raiz + QStringLiteral("/anterior/") + g.Nome))
                return Falhar(QStringLiteral("não foi possível mover \"%1\": %2")
                                  .arg(g.Destino, QString::fromLocal8Bit(std::strerror(errno))));
            t.tinhaAnterior = true;
        }
        FTrocas << t;
        if (!Renomear(novo, g.Destino))
            return Falhar(QStringLiteral("não foi possível colocar \"%1\" no lugar: %2")
                              .arg(g.Destino, QString::fromLocal8Bit(std::strerror(errno))));
        FTrocas.last().novoNoLugar = true;
    }
    for (const char *nome : {"doc_comprovante", "doc_digitalizado", "doc_img_produto", "doc_projeto", "logotipoimg"})
        QDir().mkpath(Limpo(PastaDestino) + QLatin1Char('/') + QLatin1String(nome));
    return true;
}

bool TRestauracaoBackup::Desfazer()
{
    bool ok = true;
    QStringList presos;
    while (!FTrocas.isEmpty()) {
        const Troca t = FTrocas.takeLast();
        const QString novo = t.grupo.Raiz + QStringLiteral("/novo/") + t.grupo.Nome;
        const QString anterior = t.grupo.Raiz + QStringLiteral("/anterior/") + t.grupo.Nome;
        if ((t.novoNoLugar && !Renomear(t.grupo.Destino, novo))
            || (t.tinhaAnterior && !Renomear(anterior, t.grupo.Destino))) {
            ok = false;
            presos << anterior;
        }
    }
    if (!ok) {
        // The work folders hold data now: they stay.
        Causa = QStringLiteral("Os dados anteriores ficaram em: %1").arg(presos.join(QStringLiteral("; ")));
        qCWarning(lcCore).noquote() << Causa;
        return false;
    }
    RemoverRaizes();
    return true;
}

void TRestauracaoBackup::Concluir()
{
    PastasAnteriores.clear();
    for (const QString &r : std::as_const(FRaizes)) {
        QDir(r + QStringLiteral("/novo")).removeRecursively();
        const QDir anterior(r + QStringLiteral("/anterior"));
        if (anterior.isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
            QDir(r).removeRecursively();
        else
            PastasAnteriores << anterior.path();
    }
    FTrocas.clear();
    FRaizes.clear();
}
