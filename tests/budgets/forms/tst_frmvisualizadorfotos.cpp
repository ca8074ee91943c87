/*
 * Checks the frameless photo viewer: its widget names, the size a photo is loaded at, the
 * substitute for an absent file and closing by a click. Where a picture is needed, CarregarFoto
 * loads it and PnDescricao gets its caption before the form is shown and a snapshot saved.
 */
#include "budgets/forms/frmVisualizadorFotos.h"
#include "tests/support/MainTeste.h"
#include "tests/support/PastaTeste.h"

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>

class TestFrmVisualizadorFotos : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void componentes()
    {
        TFormVisualizarFotos f;
        QVERIFY(f.windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(f.findChild<QFrame *>(QStringLiteral("PnCentral")), f.PnCentral);
        QCOMPARE(f.findChild<QLabel *>(QStringLiteral("ImgFotoGeral")), f.ImgFotoGeral);
        QCOMPARE(f.findChild<QLabel *>(QStringLiteral("PnDescricao")), f.PnDescricao);
        QCOMPARE(f.ImgFotoGeral->alignment(), Qt::AlignCenter);
    }

    // A large photo is decoded at the viewer's size, proportions kept.
    void fotoGrandeReduzida()
    {
        QTemporaryDir dir;
        const QString arquivo = dir.filePath(QStringLiteral("Foto_quadro.jpg"));
        QImage img(4000, 3000, QImage::Format_RGB32);
        QPainter g(&img);
        QLinearGradient grad(0, 0, 4000, 3000);
        grad.setColorAt(0, QColor(40, 90, 160));
        grad.setColorAt(1, QColor(230, 200, 120));
        g.fillRect(img.rect(), grad);
        g.setPen(QPen(Qt::white, 40));
        g.drawRect(600, 450, 2800, 2100);
        // Painting is ended explicitly so that the painter is no longer active on the image when
        // it is saved.
        g.end();
        QVERIFY(img.save(arquivo, "JPG", 80));

        TFormVisualizarFotos f;
        QVERIFY(f.CarregarFoto(arquivo));
        f.PnDescricao->setText(QStringLiteral("Quadro QD-01 montado"));
        const QSize s = f.ImgFotoGeral->pixmap().size();
        // The height of 640 is the limit that applies: at 4:3 the width is 640 * 4000 / 3000 =
        // 853.3, which gives 853.
        QCOMPARE(s, QSize(853, 640));
        f.show();
        f.grab().save(PastaSaidaTestes() + QStringLiteral("/TFormVisualizarFotos.png"));
    }

    void arquivoAusenteMostraSubstituta()
    {
        TFormVisualizarFotos f;
        // The false result tells the caller that loading failed, yet the label still gets a
        // picture of the full TamanhoFoto() size.
        QVERIFY(!f.CarregarFoto(QStringLiteral("/nao/existe/Foto_x.jpg")));
        QCOMPARE(f.ImgFotoGeral->pixmap().size(), TFormVisualizarFotos::TamanhoFoto());
        f.PnDescricao->setText(QStringLiteral("Foto sem arquivo"));
        f.show();
        f.grab().save(PastaSaidaTestes() + QStringLiteral("/TFormVisualizarFotos_ausente.png"));
    }

    // A click on the picture closes as a close request does: first the fade-out, then at once.
    void cliqueNaFotoFecha()
    {
        TFormVisualizarFotos f;
        f.show();
        QTest::mouseClick(f.ImgFotoGeral, Qt::LeftButton);
        // Nothing waits for the fade here, so it has started but the alpha is still 255. The
        // second click therefore arrives during the fade and hides the form at once.
        QVERIFY(f.isVisible());
        QCOMPARE(f.FadeType(), ftOut);
        QCOMPARE(f.Alpha(), 255);
        QTest::mouseClick(f.ImgFotoGeral, Qt::LeftButton);
        QVERIFY(!f.isVisible());
    }
};

TAVOLITE_TEST_MAIN(TestFrmVisualizadorFotos)
#include "tst_frmvisualizadorfotos.moc"
