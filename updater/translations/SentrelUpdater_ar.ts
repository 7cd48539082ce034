<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Kelvora::Updater::QuestionDialog</name>
    <message>
        <location filename="../QuestionDialog.cpp" line="+40"/>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>لا</translation>
    </message>
</context>
<context>
    <name>Kelvora::Updater::UpdateManager</name>
    <message>
        <location filename="../UpdateManager.cpp" line="+91"/>
        <source>Check for update...</source>
        <translation>جارٍ البحث عن تحديث...</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>Select a folder</source>
        <translation>اختر مجلدًا</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Saving in progress...</source>
        <translation>جارٍ الحفظ...</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>Downloading...</source>
        <translation>جارٍ التنزيل...</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>A new update of the software is available for download. Do you want to download it?</source>
        <translation>يتوفر تحديث جديد للبرنامج للتنزيل. هل تريد تنزيله؟</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A new version of the software is available for download. This version has new functions available with last version of firmware of devices installed in the systems.%1Do you want to download it?</source>
        <translation>يتوفر إصدار جديد من البرنامج للتنزيل. يتضمن هذا الإصدار وظائف جديدة متاحة مع أحدث برنامج ثابت للأجهزة المركّبة في الأنظمة.%1هل تريد تنزيله؟</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The download of the new update of the software has been completed.%1Your new installation kit is in:%1%2</source>
        <translation>اكتمل تنزيل التحديث الجديد للبرنامج.%1توجد حزمة التثبيت الجديدة في:%1%2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The software %1 is up to date. No updates available.</source>
        <translation>البرنامج %1 محدَّث. لا توجد تحديثات متاحة.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There are no installation kits of the %1 software on the remote server for automatic update.</source>
        <translation>لا توجد حزم تثبيت لبرنامج %1 على الخادم البعيد للتحديث التلقائي.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The network is not available. Please check your internet connection</source>
        <translation>الشبكة غير متاحة. يُرجى التحقق من اتصالك بالإنترنت</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unable to contact the remote server for automatic update.</source>
        <translation>تعذّر الاتصال بالخادم البعيد للتحديث التلقائي.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error downloading file from the remote server for automatic update.</source>
        <translation>خطأ في تنزيل الملف من الخادم البعيد للتحديث التلقائي.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error saving update file.</source>
        <translation>خطأ في حفظ ملف التحديث.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The identity of the installed software cannot be read, so its updates cannot be looked for. Please reinstall the software.</source>
        <translation>تتعذّر قراءة هوية البرنامج المثبّت، لذا لا يمكن البحث عن تحديثاته. يُرجى إعادة تثبيت البرنامج.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The download has been cancelled. No file has been saved.</source>
        <translation>أُلغي التنزيل. لم يُحفظ أي ملف.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Don&apos;t show this message again</source>
        <translation>عدم إظهار هذه الرسالة مرة أخرى</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
</TS>
