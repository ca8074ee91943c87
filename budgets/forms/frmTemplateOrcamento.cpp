/*
 * Fills a list from the sections of an INI file, shows the picture named by the selected section
 * and, on OK, stores that section's template in the configuration. FormCreate has to load the INI
 * file and the configuration first, because the list, the initial selection and the preview read
 * from them. After that the current row is the link between the steps: the preview and OK both
 * turn it back into a section name through SecaoEntrada.
 */
#include "budgets/forms/frmTemplateOrcamento.h"

#include "core/uConfigSys.h"
#include "core/uFuncoes.h"
#include "core/uFuncoesSistema.h"

#include <QCollator>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

const QString ArquivoIni = QStringLiteral("template_orcamento.ini");
const QString TemplatePadrao = QStringLiteral("orcamento_padrao.tvx");
constexpr int PapelSecao = Qt::UserRole;

// A section without a "template" value counts as the default file. IndiceTemplate and BtnOKClick
// both ask here, so such a section is found when the setting holds "orcamento_padrao.tvx", and
// choosing it stores that same name.
QString TemplateDaSecao(const IniFile &ini, const QString &secao)
{
    const QString t = ini.value(secao, QStringLiteral("template"));
    return t.isEmpty() ? TemplatePadrao : t;
}

} // namespace

TFormTemplateOrcamento::TFormTemplateOrcamento(QWidget *parent)
    : TFormDialogoGenerico(parent)
{
    setObjectName(QStringLiteral("FormTemplateOrcamento"));
    LblTitulo->setText(QStringLiteral("Template Exportação Orçamento"));
    LblDescricao->setText(QStringLiteral("Defina um modelo de template para exportação"));
    DefinirLogo(13);
    HelpContext = 209;

    ListBXTemplate = new QListWidget(Conteudo);
    ListBXTemplate->setObjectName(QStringLiteral("ListBXTemplate"));
    ListBXTemplate->setFixedWidth(230);
    // Created without a parent because setWidget below makes the scroll area its owner.
    ImgVisualizacao = new QLabel;
    ImgVisualizacao->setObjectName(QStringLiteral("ImgVisualizacao"));
    ImgVisualizacao->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ScrBoxImagemVisualizacao = new QScrollArea(Conteudo);
    ScrBoxImagemVisualizacao->setObjectName(QStringLiteral("ScrBoxImagemVisualizacao"));
    ScrBoxImagemVisualizacao->setWidget(ImgVisualizacao);
    ScrBoxImagemVisualizacao->setWidgetResizable(true);
    ScrBoxImagemVisualizacao->setBackgroundRole(QPalette::Dark);

    auto *lista = new QVBoxLayout;
    lista->addWidget(new QLabel(QStringLiteral("Selecione um template:"), Conteudo));
    lista->addWidget(ListBXTemplate, 1);
    auto *imagem = new QVBoxLayout;
    imagem->addWidget(new QLabel(QStringLiteral("Visualização:"), Conteudo));
    imagem->addWidget(ScrBoxImagemVisualizacao, 1);
    auto *l = new QHBoxLayout(Conteudo);
    l->setContentsMargins(12, 10, 12, 8);
    l->addLayout(lista);
    l->addLayout(imagem, 1);

    // Follows the current row rather than mouse clicks, so moving through the list with the
    // keyboard updates the preview as well.
    connect(ListBXTemplate, &QListWidget::currentRowChanged, this, [this] { ListBXTemplateClick(); });
    resize(700, 680);
}

QString TFormTemplateOrcamento::NomeSecao(const QString &Texto)
{
    // Each blank is replaced on its own: "Modelo Novo" gives "modelo_novo", and two blanks in a
    // row give two underscores.
    return RemoverAcentos(Texto).toLower().replace(QLatin1Char(' '), QLatin1Char('_'));
}

QString TFormTemplateOrcamento::SecaoEntrada(int Indice) const
{
    // item() gives null for a row outside the list, including the -1 of no selection; the empty
    // name that results means "nothing chosen" to the callers.
    const QListWidgetItem *item = ListBXTemplate->item(Indice);
    return item ? item->data(PapelSecao).toString() : QString();
}

void TFormTemplateOrcamento::CarregarTemplates()
{
    ListBXTemplate->clear();
    QList<QPair<QString, QString>> entradas; // description, section
    for (const QString &secao : IniFile.sections())
        entradas.append({IniFile.value(secao, QStringLiteral("descricao")), secao});
    // Alphabetical as people read it (accents beside their letters); equal texts stay in file order.
    QCollator ordem(LocaleBR());
    ordem.setCaseSensitivity(Qt::CaseInsensitive);
    // The section travels with its description through the sort, so a row can still be traced to
    // its INI section afterwards.
    std::stable_sort(entradas.begin(), entradas.end(),
                     [&ordem](const auto &a, const auto &b) { return ordem.compare(a.first, b.first) < 0; });
    for (const auto &[descricao, secao] : std::as_const(entradas)) {
        auto *item = new QListWidgetItem(descricao, ListBXTemplate);
        item->setData(PapelSecao, secao);
    }
}

int TFormTemplateOrcamento::IndiceTemplate(const QString &Template) const
{
    for (const QString &secao : IniFile.sections()) {
        if (TemplateDaSecao(IniFile, secao) != Template)
            continue;
        // The match is sought in file order, but the answer is a row of the sorted list, hence
        // this second search. If the file has A ("Zebra") and then B ("Alfa") with the same
        // template, A matches first and the result is row 1.
        for (int i = 0; i < ListBXTemplate->count(); ++i)
            if (SecaoEntrada(i) == secao)
                return i;
        return -1;
    }
    return -1;
}

void TFormTemplateOrcamento::FormCreate()
{
    TFormDialogoGenerico::FormCreate();
    IniFile.load(DiretorioSistema(dsDadosComuns) + ArquivoIni);
    ConfigSys().CarregarConfig(true);
    CarregarTemplates();
    ListBXTemplate->setCurrentRow(IndiceTemplate(ConfigSys().TemplateOrcamento));
    // Called directly because an index of -1 leaves the current row as it was and sends no signal;
    // the OK button and the preview would then not be set.
    ListBXTemplateClick();
}

void TFormTemplateOrcamento::ListBXTemplateClick()
{
    const QString secao = SecaoEntrada(ListBXTemplate->currentRow());
    BtnOK->setEnabled(!secao.isEmpty());
    // A missing or unreadable picture leaves the preview empty; the choice stays possible.
    const QString imagem = IniFile.value(secao, QStringLiteral("imgvisualizacao"));
    // An empty name is kept apart because joining it would give the path of the folder itself
    // instead of no picture.
    const QPixmap p(imagem.isEmpty() ? QString() : ConfigSys().DiretorioTemplate + imagem);
    ImgVisualizacao->setPixmap(p);
    if (p.isNull())
        ImgVisualizacao->clear();
    ScrBoxImagemVisualizacao->horizontalScrollBar()->setValue(0);
}

void TFormTemplateOrcamento::BtnOKClick()
{
    const QString secao = SecaoEntrada(ListBXTemplate->currentRow());
    if (secao.isEmpty())
        return;
    TConfigSys &c = ConfigSys();
    c.TemplateOrcamento = TemplateDaSecao(IniFile, secao);
    // A failed save keeps the dialog open with the selection intact.
    if (!c.SalvarConfig(true))
        return;
    c.CarregarConfig(true);
    accept();
}
