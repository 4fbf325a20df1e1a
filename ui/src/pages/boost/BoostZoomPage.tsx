import './BoostZoomPage.css';
import { useEffect, useState } from 'react';
import { ConfirmDialog } from '../../controls/ConfirmDialog';
import { Icon } from '../../controls/icons';
import { PageHeader } from '../../controls/PageHeader';
import { Toggle } from '../../controls/Toggle';
import { LOOK_DEFAULTS } from '../../data/lookDefaults';
import { useLive, useSettings } from '../../frame/AppState';
import { invokeCommand, listenEvent } from '../../shell/bridge';
import type { BoostLook, Config } from '../../types/config';
import type { KeysSeen } from '../../types/engine';
import { BoostPreview } from './BoostPreview';
import { BoostSettings } from './BoostSettings';
import {
  boostStatus, currentSetup, shownSetups, withoutCurrentSetup, withRenamedSetup, withSetupLook,
} from './boostRules';
import { RenameSetupDialog } from './RenameSetupDialog';
import { useStoredCopy } from '../../frame/useStoredCopy';
import { ZoomPanel } from './ZoomPanel';

const NO_KEYS: KeysSeen = { boost: false, zoom: false };

/** The dark-scene boost and the zoom: their keys, setups and a preview of the boost. */
export function BoostZoomPage() {
  const config = useSettings().config as Config;
  const { active } = useLive();
  const boost = useStoredCopy(config.darkBoost, (b) => invokeCommand('set_dark_boost', { boost: b }));
  const [keysSeen, setKeysSeen] = useState(NO_KEYS);
  const [fullRange, setFullRange] = useState<boolean | null>(null);
  const [confirming, setConfirming] = useState(false);
  const [deleting, setDeleting] = useState(false);
  const [renaming, setRenaming] = useState<number | null>(null);

  useEffect(() => {
    invokeCommand('gamma_range_get').then(setFullRange, () => {});
    const subscription = listenEvent('keys-seen', setKeysSeen);
    return () => {
      subscription.then((unlisten) => unlisten(), () => {});
    };
  }, []);

  const saveBoost = boost.save;
  // Slider moves change only the working record; their release stores it.
  const editSetupLook = (fields: Partial<BoostLook>, store = true) => {
    const next = withSetupLook(boost.now(), fields);
    if (store) void saveBoost(next);
    else boost.set(next);
  };

  const working = boost.working;
  const setup = currentSetup(working);
  const boosting = (active?.boost ?? 0) > 0;

  return (
    <>
      <PageHeader
        title="Dira Zured & Zoom"
        sub="Hold a key and dark corners light up. Hold another to zoom in. Let go and everything looks normal again."
      >
        <span className="small muted">{boostStatus(working, boosting)}</span>
        <Toggle
          on={working.enabled}
          title="Dira Zured"
          onChange={(on) => (on ? setConfirming(true) : void saveBoost({ ...boost.now(), enabled: false }))}
        />
      </PageHeader>

      <div className="split even">
        <BoostSettings
          boost={working}
          keySeen={keysSeen.boost}
          fullRange={fullRange}
          onFullRange={setFullRange}
          saveBoost={(next) => void saveBoost(next)}
          editSetupLook={editSetupLook}
          onRename={setRenaming}
          onDelete={() => setDeleting(true)}
        />
        <div className="col boost-side">
          <BoostPreview
            baseLook={setup.look.keepColors ? config.defaultLook : LOOK_DEFAULTS}
            setup={setup.look}
            keyCode={working.key}
            boosting={boosting}
          />
          <ZoomPanel keySeen={keysSeen.zoom} />
          <div className="panel">
            <div className="warnline">
              <Icon name="triangle-exclamation-point" />
              Some games ban tools that brighten dark scenes or zoom (Grimholt, for one). Both stay off until you turn them on. Check your game's rules first.
            </div>
            <div className="foot-note">
              Works on any GPU. Zoom and the color filter show in borderless and windowed games; the gamma boost also in exclusive fullscreen. Brivel only reads whether a key is down; it never touches the game.
            </div>
          </div>
        </div>
      </div>

      {confirming && (
        <ConfirmDialog
          title="Turn on Dira Zured?"
          body="Some games treat brightening dark scenes as an unfair advantage and ban it. Grimholt does, for example. Check your game's rules first. This warning is only about Dira Zured; colors alone are a different thing."
          confirmLabel="Turn on"
          onConfirm={() => void saveBoost({ ...boost.now(), enabled: true })}
          onClose={() => setConfirming(false)}
        />
      )}
      {deleting && (
        <ConfirmDialog
          title={`Delete \u201c${setup.name}\u201d?`}
          body="The setup is removed. Your other setups stay."
          confirmLabel="Delete"
          danger
          onConfirm={() => void saveBoost(withoutCurrentSetup(boost.now()))}
          onClose={() => setDeleting(false)}
        />
      )}
      {renaming !== null && (
        <RenameSetupDialog
          name={shownSetups(working)[renaming].name}
          onSave={(text) => void saveBoost(withRenamedSetup(boost.now(), renaming, text))}
          onClose={() => setRenaming(null)}
        />
      )}
    </>
  );
}
