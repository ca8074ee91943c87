// The budget editor opening the 50-board, 300-line budget with 30 assembly photos of 12 megapixels
// (4000 x 3000 JPEG) against the same budget without photos (goal: within 1.3x); the photo tab
// shown for the first time, its thumbnails decoded at the size they are shown, against plain Qt
// decoding the same photos at the same reduced size; and those 30 thumbnails alone, in the same
// run. Prints the best time of each and the ratio.
#include "bench/Comparacao.h"
#include "bench/OrcamentoGrande.h"
#include "budgets/forms/frmNovoOrcamento.h"
#include "budgets/uListaCodec.h"
#include "core/uConexaoBD.h"
#include "core/uConfigSys.h"
#include "core/uImagemReduzida.h"
#include "db/CriarBanco.h"
#include "platform/Database.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QRandomGenerator>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <sqlite3.h>

namespace {

constexpr int Rodadas = 3, RodadasAbrir = 7;
constexpr int QtdeFotos = 30;
const QSize Celula(128, 96);

double Melhor(const std::function<void()> &f)
{
    double melhor = 1e12;
    for (int r = 0; r < Rodadas; ++r) {
        QElapsedTimer t;
        t.start();
        f();
        melhor = std::min(melhor, t.nsecsElapsed() / 1e6);
    }
    return melhor;
}

// A photo-like 12 MP picture: gradients and noise, so the JPEG is of a camera's size.
bool GravarFoto(const QString &arquivo)
{
    QImage img(4000, 3000, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, 4000, 3000);
    g.setColorAt(0, QColor(40, 70, 120));
    g.setColorAt(1, QColor(200, 180, 150));
    p.fillRect(img.rect(), g);
    auto *rnd = QRandomGenerator::global();
    for (int i = 0; i < 20000; ++i)
        p.fillRect(int(rnd->bounded(4000)), int(rnd->bounded(3000)), 12, 12,
                   QColor::fromRgb(rnd->generate() & 0xFFFFFF));
    p.end();
    return img.save(arquivo, "JPG", 90);
}

// The tab page that holds the photo grid.
QWidget *AbaFotos(QWidget *grade, QTabWidget *&abas)
{
    for (QWidget *pagina = grade; pagina && pagina->parentWidget(); pagina = pagina->parentWidget())
        if (auto *t = qobject_cast<QTabWidget *>(pagina->parentWidget()->parentWidget());
            t && t->indexOf(pagina) >= 0) {
            abas = t;
            return pagina;
        }
    return nullptr;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString banco = dir.filePath(QStringLiteral("bd.ABS"));
    const QString pasta = dir.filePath(QStringLiteral("doc_img_foto/"));
    QDir().mkpath(pasta);
    if (!GravarFoto(pasta + QStringLiteral("Foto_0.jpg"))) {
        std::printf("foto não gravada\n");
        return 1;
    }
    QList<TFotoMontagem> fotos;
    QStringList arquivos;
    for (int i = 0; i < QtdeFotos; ++i) {
        const QString nome = QStringLiteral("Foto_%1.jpg").arg(i);
        if (i > 0)
            QFile::copy(pasta + QStringLiteral("Foto_0.jpg"), pasta + nome);
        fotos.append({QStringLiteral("QUADRO %1").arg(i + 1), nome});
        arquivos << pasta + nome;
    }

    QString erro;
    if (!CriarBancoDados(banco, &erro)) {
        std::printf("banco não criado: %s\n", qPrintable(erro));
        return 1;
    }
    PreencherOrcamentoGrande(banco);
    ConexaoBD().Banco = QStringLiteral("BD");
    ConexaoBD().ArquivoDados = banco;
    if (!ConexaoBD().ConectarBD()) {
        std::printf("conexão falhou\n");
        return 1;
    }
    ConfigSys().DiretorioImgFoto = pasta;
    const auto definirFotos = [](const QString &lista) {
        Statement st(Database::named(QStringLiteral("BD")),
                     QStringLiteral("UPDATE tb_Orcamento SET imgFotos = :F WHERE ID = 1"));
        st.bind(QStringLiteral("F"), lista.isEmpty() ? QVariant() : QVariant(lista)).exec();
    };

    std::printf("Orçamento de 50 quadros com %d fotos de 12 MP (%.1f MiB cada); abrir: melhor de %d rodadas, "
                "aba e miniaturas: melhor de %d\n",
                QtdeFotos, QFileInfo(arquivos.first()).size() / 1048576.0, RodadasAbrir, Rodadas);
    const QString lista = CodificarFotos(fotos);
    std::unique_ptr<TFormNovoOrcamento> form;
    // The editor opened and painted; the one before is closed outside the timing.
    const auto abrir = [&form] {
        form.reset();
        QElapsedTimer t;
        t.start();
        form = std::make_unique<TFormNovoOrcamento>();
        form->OrcamentoID = 1;
        form->show();
        QApplication::processEvents();
        return t.nsecsElapsed() / 1e6;
    };
    // By turns with and without the photos, after one opening that warms both, so the machine's
    // load weighs on both alike.
    abrir();
    double comFotos = 1e12, semFotos = 1e12;
    bool completo = true;
    for (int r = 0; r < RodadasAbrir; ++r) {
        definirFotos(lista);
        comFotos = std::min(comFotos, abrir());
        auto *grade = form->findChild<QTableWidget *>(QStringLiteral("NxGridFotosMontagem"));
        completo = completo && grade && grade->rowCount() == QtdeFotos;
        definirFotos(QString());
        semFotos = std::min(semFotos, abrir());
    }
    ImprimirComparacao("abrir: com 30 fotos / sem fotos", comFotos, semFotos);
    std::printf("  meta: até 1,3x: %s\n", comFotos <= 1.3 * semFotos ? "ok" : "ACIMA");

    // The photo tab shown for the first time, the editor already open.
    definirFotos(lista);
    double aba = 1e12;
    for (int r = 0; r < Rodadas; ++r) {
        abrir();
        QTabWidget *abas = nullptr;
        QWidget *pagina = AbaFotos(form->findChild<QTableWidget *>(QStringLiteral("NxGridFotosMontagem")), abas);
        if (!pagina || !abas) {
            std::printf("aba de fotos não encontrada\n");
            return 1;
        }
        QElapsedTimer t;
        t.start();
        abas->setCurrentWidget(pagina);
        QApplication::processEvents();
        aba = std::min(aba, t.nsecsElapsed() / 1e6);
    }
    form.reset();
    // Plain Qt decoding the same photos at the cell's size, as ours does.
    const double reduzidas = Melhor([&] {
        for (const QString &a : arquivos) {
            QImageReader r(a);
            r.setScaledSize(r.size().scaled(Celula, Qt::KeepAspectRatio));
            (void)QPixmap::fromImage(r.read());
        }
    });
    const double miniaturas = Melhor([&] {
        for (const QString &a : arquivos)
            (void)QPixmap::fromImage(LerImagemReduzida(a, Celula));
    });
    ImprimirComparacao("mostrar a aba de fotos", aba, reduzidas);
    ImprimirComparacao("30 miniaturas", miniaturas, reduzidas);
    ConexaoBD().DesconectarBD();
    if (!completo)
        std::printf("a grade não recebeu as %d fotos\n", QtdeFotos);
    return completo ? 0 : 1;
}
