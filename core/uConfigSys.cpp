/*
 * Moves the program's settings between the fields of one TConfigSys object and two stores: an INI
 * file in the common data folder, and one row of tb_Configuracao for the report header.
 * CarregarConfig makes the folder and the file when they are absent, reads every key with a
 * default, derives the document subfolders and hands the PDF options to the shared exporter.
 * SalvarConfig writes the fields back. In both, AcessaConfigRel decides whether the database row
 * takes part, so with false they work before any connection exists.
 */
#include "core/uConfigSys.h"

#include "core/dtmPrincipal.h"
#include "core/uFuncoesSistema.h"
#include "core/uKVMsgBox.h"
#include "core/uLog.h"
#include "core/uReiniciar.h"
#include "platform/Database.h"
#include "platform/IniFile.h"
#include "platform/PdfExport.h"

#include <QDir>
#include <QFile>
#include <cstdlib>

namespace {

const QString SecPasta = QStringLiteral("Pasta");
const QString SecConfig = QStringLiteral("Config");
const QString SecDocx = QStringLiteral("Docx");
const QString TituloConfig = QStringLiteral("Configuração");

// Replaces std::exit when set; see DefinirAcaoEncerrarConfig.
TAcaoEncerrarConfig g_encerrar;

// A folder key left empty would turn into the root folder: it reads as its default.
QString LerPasta(const IniFile &ini, const QString &chave, const QString &padrao)
{
    // The default given to value() serves an absent key; the test below serves a key that is there
    // but blank.
    const QString valor = ini.value(SecPasta, chave, padrao);
    return ComSeparador(valor.trimmed().isEmpty() ? padrao : valor);
}

// The elevated restart is tried once: a process that was itself started that way and still
// cannot make the folder tells the user and ends with an error instead of restarting again.
void EncerrarSemConfiguracao(const QString &mensagem, const QString &caminho)
{
    MsgFalha(lcCore(), TituloConfig, mensagem, QString(), msgErro, {QDir::toNativeSeparators(caminho)});
    // The action may return, unlike std::exit, so callers must still leave with false after this
    // call.
    if (g_encerrar)
        g_encerrar(1);
    else
        std::exit(1);
}

// Header values of the settings table, column by column; kept apart so the mapping can take
// them over as an entity without touching the settings object.
struct TValoresConfiguracao
{
    // 0 stands for "no row"; the rest are the values used while the table is empty.
    int ID = 0;
    QString NomeMontadora;
    QString Cabecalho;
    int LogoEsquerda = 0;
    QString Logotipo;
    QString ArqBackground;
};

// Key of the row in use: the first one, 0 when the table is empty.
int UnicoIDConfiguracao(Database &db)
{
    // Ordered, so that reading and saving agree on the row: with IDs 4 and 7 both use 4.
    Statement st(db, QStringLiteral("SELECT ID FROM tb_Configuracao ORDER BY ID LIMIT 1"));
    return st.next() ? st.value(0).toInt() : 0;
}

TValoresConfiguracao LerConfiguracao(Database &db)
{
    TValoresConfiguracao v;
    const int id = UnicoIDConfiguracao(db);
    if (id == 0)
        return v;
    Statement st(db,
                 QStringLiteral("SELECT ID, montadora, cabecalho, logoEsquerda, logo, arqBackground "
                                "FROM tb_Configuracao WHERE ID = :ID"));
    st.bind(QStringLiteral("ID"), id);
    if (!st.next())
        return v;
    // Positions follow the SELECT list above, from 0 for ID to 5 for arqBackground; a column added
    // in the middle shifts those after it.
    v.ID = st.value(0).toInt();
    v.NomeMontadora = st.value(1).toString();
    v.Cabecalho = st.value(2).toString();
    v.LogoEsquerda = st.value(3).toInt();
    v.Logotipo = st.value(4).toString();
    v.ArqBackground = st.value(5).toString();
    return v;
}

void GravarConfiguracao(Database &db, TValoresConfiguracao v)
{
    // The search for the row and the write share one transaction, so the choice between UPDATE and
    // INSERT belongs to the same unit of work as its result.
    Transaction tx(db);
    // Whatever ID the caller passed is overwritten; v is a copy, so the caller does not see it.
    v.ID = UnicoIDConfiguracao(db);
    // An empty table gets its first row by INSERT, which leaves the ID to the database; otherwise
    // the row in use is updated, so repeated saves do not add rows.
    const QString sql = v.ID != 0
        ? QStringLiteral("UPDATE tb_Configuracao SET montadora = :MONTADORA, cabecalho = :CABECALHO, "
                         "logoEsquerda = :LOGOESQUERDA, logo = :LOGO, arqBackground = :ARQBACKGROUND WHERE ID = :ID")
        : QStringLiteral("INSERT INTO tb_Configuracao (montadora, cabecalho, logoEsquerda, logo, arqBackground) "
                         "VALUES (:MONTADORA, :CABECALHO, :LOGOESQUERDA, :LOGO, :ARQBACKGROUND)");
    Statement st(db, sql);
    st.bind(QStringLiteral("MONTADORA"), v.NomeMontadora)
        .bind(QStringLiteral("CABECALHO"), v.Cabecalho)
        .bind(QStringLiteral("LOGOESQUERDA"), v.LogoEsquerda)
        .bind(QStringLiteral("LOGO"), v.Logotipo)
        .bind(QStringLiteral("ARQBACKGROUND"), v.ArqBackground);
    // The INSERT text has no :ID, so it is bound for the UPDATE only.
    if (v.ID != 0)
        st.bind(QStringLiteral("ID"), v.ID);
    st.exec();
    tx.commit();
}

} // namespace

TConfigSys::TConfigSys()
{
    LogoEsquerda = 0;
    // Not kept in the INI file: loading and saving leave this folder alone.
    DiretorioExtratoMovFinanceira = PastaDocumentos() + QStringLiteral("extrato_movimentacao_financeira");
}

QString TConfigSys::PastaDocumentos()
{
    // Ends in a slash, as PastaDados does, because callers append names directly. This one lies in
    // the user's own documents, the other in the data folder common to all users.
    return ObterPastaEspecial(CSIDL_PERSONAL, false) + QStringLiteral("/Corvane/Tavolite/");
}

QString TConfigSys::PastaDados()
{
    return ObterPastaEspecial(CSIDL_COMMON_APPDATA, false) + QStringLiteral("/Corvane/Tavolite/");
}

QString TConfigSys::ArquivoConfig()
{
    return PastaDados() + QStringLiteral("config.ini");
}

// False means that the program is restarting or ending: the caller must stop, since the fields
// have not been loaded.
bool TConfigSys::CarregarConfig(bool AcessaConfigRel)
{
    const QString d1 = PastaDocumentos();
    const QString d2 = PastaDados();
    const QString arquivo = ArquivoConfig();

    // mkpath is tried only when the folder is absent. The first failure asks for an elevated
    // restart; a process already restarted that way reports the error and ends.
    if (!QDir(d2).exists() && !QDir().mkpath(d2)) {
        if (!ReiniciadoComoAdministrador()) {
            ReiniciarComoAdministrador();
            return false;
        }
        EncerrarSemConfiguracao(QStringLiteral("Não foi possível criar a pasta de configurações do sistema:\n#1\n\n"
                                               "Verifique as permissões dessa pasta ou peça ao administrador do "
                                               "computador que a crie. O Tavolite será encerrado."),
                                d2);
        return false;
    }

    // First run: the file is written out with its defaults. The same defaults are repeated in the
    // reads below, which serve files lacking a key, so change both places together.
    if (!QFile::exists(arquivo)) {
        IniFile novo;
        novo.setValue(SecPasta, QStringLiteral("DirDocGeral"), d2 + QStringLiteral("doc_geral"));
        novo.setValue(SecPasta, QStringLiteral("DirBackup"), d1 + QStringLiteral("backup_tavolite"));
        novo.setValue(SecPasta, QStringLiteral("DirOrcPDF"), d1 + QStringLiteral("orcamento_pdf"));
        novo.setValue(SecPasta, QStringLiteral("DirOrcDocx"), d1 + QStringLiteral("orcamento_docx"));
        novo.writeBool(SecConfig, QStringLiteral("PerguntarBackup"), true);
        novo.writeBool(SecConfig, QStringLiteral("AtualizarIniciar"), true);
        novo.writeBool(SecConfig, QStringLiteral("NotificarIniciar"), true);
        novo.writeBool(SecConfig, QStringLiteral("OtimizarPDF"), false);
        novo.writeBool(SecConfig, QStringLiteral("AtualizarQtdeConectadoRede"), true);
        novo.writeBool(SecConfig, QStringLiteral("ComprimirPDF"), true);
        novo.writeInt(SecConfig, QStringLiteral("QualidadePDF"), 95);
        novo.setValue(SecConfig, QStringLiteral("TemplateOrc"), QStringLiteral("orcamento_padrao.tvx"));
        // The settings file has to exist before work goes on, so a failed save ends the program
        // here rather than running on defaults.
        if (!novo.save(arquivo)) {
            EncerrarSemConfiguracao(
                QStringLiteral("Não foi possível criar o arquivo de configurações do sistema:\n#1\n\n"
                               "Verifique as permissões dessa pasta ou peça ao administrador do "
                               "computador que a libere. O Tavolite será encerrado."),
                arquivo);
            return false;
        }
    }

    IniFile ini;
    ini.load(arquivo); // unreadable: every value takes its default

    // The shared documents default to the common data folder, while backups and exported quotes
    // default to the user's own documents.
    DirDocGeral = LerPasta(ini, QStringLiteral("DirDocGeral"), d2 + QStringLiteral("doc_geral"));
    DiretorioBackup = LerPasta(ini, QStringLiteral("DirBackup"), d1 + QStringLiteral("backup_tavolite"));
    DiretorioOrcPDF = LerPasta(ini, QStringLiteral("DirOrcPDF"), d1 + QStringLiteral("orcamento_pdf"));
    DiretorioOrcDOCX = LerPasta(ini, QStringLiteral("DirOrcDocx"), d1 + QStringLiteral("orcamento_docx"));

    // Derived on each load and not stored, so these folders follow DirDocGeral when it is changed.
    // They are joined by plain concatenation, so DirDocGeral must already end in a separator,
    // which is what LerPasta's ComSeparador call is for.
    DiretorioDocDigitalizado = DirDocGeral + QStringLiteral("doc_digitalizado/");
    DiretorioComprovante = DirDocGeral + QStringLiteral("doc_comprovante/");
    DiretorioProjeto = DirDocGeral + QStringLiteral("doc_projeto/");
    DiretorioImgProdutos = DirDocGeral + QStringLiteral("doc_img_produto/");
    DiretorioBD = DirDocGeral + QStringLiteral("bd/");
    // The exception among these: templates stay under the common data folder, wherever DirDocGeral
    // points.
    DiretorioTemplate = d2 + QStringLiteral("template/");
    DiretorioImgLogotipo = DirDocGeral + QStringLiteral("logotipoimg/");
    DiretorioImgFoto = DirDocGeral + QStringLiteral("doc_img_foto/");

    PerguntarBackup = ini.readBool(SecConfig, QStringLiteral("PerguntarBackup"), true);
    AtualizarIniciar = ini.readBool(SecConfig, QStringLiteral("AtualizarIniciar"), true);
    NotificarIniciar = ini.readBool(SecConfig, QStringLiteral("NotificarIniciar"), true);
    ComprimirPDF = ini.readBool(SecConfig, QStringLiteral("ComprimirPDF"), true);
    OtimizarPDF = ini.readBool(SecConfig, QStringLiteral("OtimizarPDF"), false);
    QualidadePDF = ini.readInt(SecConfig, QStringLiteral("QualidadePDF"), 95);
    // No default: an absent key gives an empty text.
    CartaApresentacaoRTF = ini.value(SecConfig, QStringLiteral("CartaApresentacaoRTF"));
    TemplateOrcamento = ini.value(SecConfig, QStringLiteral("TemplateOrc"), QStringLiteral("orcamento_padrao.tvx"));
    AtualizarQtdeConectadoRede = ini.readBool(SecConfig, QStringLiteral("AtualizarQtdeConectadoRede"), true);
    ConverterPDFDocx = ini.readBool(SecDocx, QStringLiteral("ConverterPDF"), false);
    TemplateDocx = ini.value(SecDocx, QStringLiteral("TemplateDocx"), QStringLiteral("default.docx"));

    // The exporter holds its own copies of these three values, refreshed on each load.
    PdfExport &pdf = dtmPrincipal().FrxExportarPDF;
    pdf.compressed = ComprimirPDF;
    pdf.quality = QualidadePDF;
    pdf.printOptimized = OtimizarPDF;

    if (AcessaConfigRel) {
        // Needs a connection registered as "BD". A database error is not caught here and passes to
        // the caller, unlike in SalvarConfigRel. With an empty table the header fields are reset
        // to empty texts and 0.
        const TValoresConfiguracao v = LerConfiguracao(Database::named(QStringLiteral("BD")));
        NomeMontadora = v.NomeMontadora;
        Cabecalho = v.Cabecalho;
        LogoEsquerda = v.LogoEsquerda;
        ImgLogo = v.Logotipo;
        ImgArqBackground = v.ArqBackground;
    }
    return true;
}

bool TConfigSys::SalvarConfig(bool AcessaConfigRel)
{
    const QString arquivo = ArquivoConfig();
    IniFile ini;
    ini.load(arquivo); // keeps what others wrote in the file

    // Only the four chosen folders are written; the subfolders are worked out again on loading.
    ini.setValue(SecPasta, QStringLiteral("DirDocGeral"), DirDocGeral);
    ini.setValue(SecPasta, QStringLiteral("DirBackup"), DiretorioBackup);
    ini.setValue(SecPasta, QStringLiteral("DirOrcPDF"), DiretorioOrcPDF);
    ini.setValue(SecPasta, QStringLiteral("DirOrcDocx"), DiretorioOrcDOCX);
    ini.writeBool(SecConfig, QStringLiteral("PerguntarBackup"), PerguntarBackup);
    ini.writeBool(SecConfig, QStringLiteral("AtualizarIniciar"), AtualizarIniciar);
    ini.writeBool(SecConfig, QStringLiteral("NotificarIniciar"), NotificarIniciar);
    ini.writeBool(SecConfig, QStringLiteral("OtimizarPDF"), OtimizarPDF);
    ini.writeBool(SecConfig, QStringLiteral("ComprimirPDF"), ComprimirPDF);
    ini.writeBool(SecConfig, QStringLiteral("AtualizarQtdeConectadoRede"), AtualizarQtdeConectadoRede);
    ini.writeInt(SecConfig, QStringLiteral("QualidadePDF"), QualidadePDF);
    ini.setValue(SecConfig, QStringLiteral("CartaApresentacaoRTF"), CartaApresentacaoRTF);
    ini.setValue(SecConfig, QStringLiteral("TemplateOrc"), TemplateOrcamento);
    ini.writeBool(SecDocx, QStringLiteral("ConverterPDF"), ConverterPDFDocx);
    ini.setValue(SecDocx, QStringLiteral("TemplateDocx"), TemplateDocx);

    // The file and the database are saved independently: a failure of the first does not stop the
    // second, and false tells that at least one of them failed.
    bool ok = true;
    // The folder may have gone since loading. The result is not tested, because the save below
    // fails and reports if the folder is still absent.
    QDir().mkpath(PastaDados());
    if (!ini.save(arquivo)) {
        ok = false;
        MsgFalha(lcCore(), TituloConfig, QStringLiteral("Não foi possível salvar o arquivo de configurações:\n#1"),
                 ini.errorString(), msgErro, {QDir::toNativeSeparators(arquivo)});
    }

    // The flag is tested first, so with false the database is not touched.
    if (AcessaConfigRel && !SalvarConfigRel())
        ok = false;
    return ok;
}

bool TConfigSys::SalvarConfigRel()
{
    // ID stays 0 here; GravarConfiguracao finds the row itself.
    TValoresConfiguracao v;
    v.NomeMontadora = NomeMontadora;
    v.Cabecalho = Cabecalho;
    v.LogoEsquerda = LogoEsquerda;
    v.Logotipo = ImgLogo;
    v.ArqBackground = ImgArqBackground;
    try {
        GravarConfiguracao(Database::named(QStringLiteral("BD")), v);
        return true;
    } catch (const DatabaseError &e) {
        // A database error ends here as a message and false; other exceptions pass through.
        MsgFalha(lcCore(), TituloConfig, QStringLiteral("Não foi possível salvar as configurações no banco de dados."),
                 e.description());
        return false;
    }
}

TConfigSys &ConfigSys()
{
    // Built on first use and never deleted, so it remains valid while other static objects are
    // destroyed.
    static TConfigSys *c = new TConfigSys;
    return *c;
}

void DefinirAcaoEncerrarConfig(TAcaoEncerrarConfig acao)
{
    // Takes effect for failures from now on, so it must be set before CarregarConfig. An empty
    // action brings std::exit back.
    g_encerrar = std::move(acao);
}
